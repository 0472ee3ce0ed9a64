#pragma once

#include <string>

namespace Engine::Net
{

// Form escaping of URL parts: UTF-8 bytes percent-encoded (upper-case hex), letters, digits
// and "-_.~" kept, spaces as "+".
std::string EscapeUrl(const std::string& text);

} // namespace Engine::Net

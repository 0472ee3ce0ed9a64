#pragma once

namespace Content
{

// Registers the scenes ("Splash", "Loading", "Game", "Ui") and the resource templates.
void RegisterContent();

} // namespace Content

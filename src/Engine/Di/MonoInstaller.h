#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Di/Installer.h"

namespace Engine::Di
{

// A scene installer: a component on the scene's context object, whose fields are set by the
// scene's builder (authored references such as the scene's loading bar), added to the
// SceneContext with AddInstaller.
class MonoInstaller : public Component, public IInstaller
{
};

} // namespace Engine::Di

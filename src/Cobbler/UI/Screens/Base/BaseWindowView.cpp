#include "Cobbler/UI/Screens/Base/BaseWindowView.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace UI::Windows
{

void BaseWindowView::Show()
{
    GetSceneObject().SetActive(true);
    GetTransform().SetAsLastSibling();
}

void BaseWindowView::Hide()
{
    GetSceneObject().SetActive(false);
}

} // namespace UI::Windows

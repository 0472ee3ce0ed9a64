/*
 * Sets the read-out's visibility once at start, then flips it on each F press; holding the key
 * flips it only once.
 */
#include "Content/Ui/FpsToggle.h"

#include "Engine/Core/Input.h"
#include "Engine/Core/SceneObject.h"

namespace Content::Ui
{

bool FpsToggle::shownAtStart = false;

void FpsToggle::Start()
{
    if (readout)
        readout->SetActive(shownAtStart);
}

void FpsToggle::Update()
{
    if (readout && Engine::Input::GetKeyDown(Engine::KeyCode::F))
        readout->SetActive(!readout->IsActiveSelf());
}

} // namespace Content::Ui

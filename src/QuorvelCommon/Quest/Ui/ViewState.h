#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

#include <type_traits>

namespace QuorvelCommon::Quest::Ui
{

// Shows or hides an authored element of a row; an element left unset is skipped.
template <class T> void SetShown(const Engine::Ref<T>& element, bool shown)
{
    if (T* found = element.Get())
    {
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            found->SetActive(shown);
        else
            found->GetSceneObject().SetActive(shown);
    }
}

} // namespace QuorvelCommon::Quest::Ui

/*
 * Shows one dot per page from a pool of toggles that only grows: AddPage activates the next one in
 * order or instantiates it, and Clear hides them all without destroying any. pagesCount separates
 * the dots in use, at the front of indicators, from the spare ones behind. Construct must have run
 * before AddPage has to make a new dot.
 */
#include "QuorvelCommon/Common/Ui/PageIndicator.h"

#include "Engine/Core/SceneObject.h"

#include <stdexcept>

namespace QuorvelCommon::Common::Ui
{

void PageIndicator::Awake()
{
    Group();
}

Engine::UI::ToggleGroup* PageIndicator::Group()
{
    // Taken on first need too: dots may be added while the indicator has never been active.
    if (!toggleGroup)
        toggleGroup = GetSceneObject().GetComponent<Engine::UI::ToggleGroup>();
    return toggleGroup.Get();
}

void PageIndicator::AddPage()
{
    Engine::UI::Toggle* dot = nullptr;
    // pagesCount is also the index of the next dot. After three pages and a Clear, the next three
    // calls reuse entries 0 to 2 and a fourth makes a new one.
    if (pagesCount < static_cast<int>(indicators.size()))
        dot = indicators[static_cast<std::size_t>(pagesCount)].Get();
    if (dot == nullptr)
    {
        if (container_ == nullptr)
            throw std::logic_error("PageIndicator on \"" + GetSceneObject().Name() + "\" was not injected");
        Engine::SceneObject* made =
            container_->InstantiatePrefabResource(pageIndicatorPrefab, &GetTransform());
        dot = made != nullptr ? made->GetComponent<Engine::UI::Toggle>() : nullptr;
        if (dot == nullptr)
            throw std::logic_error("PageIndicator: the dot template \"" + pageIndicatorPrefab +
                                   "\" has no Toggle at its root");
        // An entry whose toggle is gone is refilled in place, so page numbers keep matching
        // indexes.
        if (pagesCount < static_cast<int>(indicators.size()))
            indicators[static_cast<std::size_t>(pagesCount)] = dot;
        else
            indicators.emplace_back(dot);
    }
    dot->SetIsOnWithoutNotify(false);
    dot->GetSceneObject().SetActive(true);
    dot->SetGroup(Group());
    ++pagesCount;
}

void PageIndicator::SelectPage(int pageNumber)
{
    if (pageNumber < 0 || pageNumber >= pagesCount)
        return;
    if (Engine::UI::Toggle* dot = indicators[static_cast<std::size_t>(pageNumber)].Get())
    {
        if (Engine::UI::ToggleGroup* group = Group())
            group->NotifyToggleOn(*dot); // switches the others off
        else
            dot->SetIsOn(true);
    }
    selectedPage = pageNumber;
}

void PageIndicator::Clear()
{
    for (const auto& indicator : indicators)
        if (Engine::UI::Toggle* dot = indicator.Get())
        {
            dot->SetGroup(nullptr);
            dot->SetIsOnWithoutNotify(false);
            dot->GetSceneObject().SetActive(false);
        }
    pagesCount = 0;
    // Also the value before any SelectPage, so 0 does not prove that a page was selected.
    selectedPage = 0;
}

const Engine::UI::Toggle* PageIndicator::Dot(int page) const
{
    if (page < 0 || page >= pagesCount)
        return nullptr;
    return indicators[static_cast<std::size_t>(page)].Get();
}

} // namespace QuorvelCommon::Common::Ui

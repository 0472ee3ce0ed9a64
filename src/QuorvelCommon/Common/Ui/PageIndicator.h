#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/CallConstruct.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

#include <string>
#include <vector>

namespace QuorvelCommon::Common::Ui
{

// A row of page dots: toggles in the exclusive group on the indicator's own object. Dots made
// once are kept and reused.
class PageIndicator : public Engine::Di::Injected<PageIndicator, Engine::Component>
{
public:
    // The template of one dot; its root carries a Toggle.
    std::string pageIndicatorPrefab;

    // Dots are made through the container that injects the indicator.
    void Construct(Engine::Di::DiContainer& container) { container_ = &container; }
    void Awake() override;

    void AddPage();
    // Nothing for a page number not below Count().
    void SelectPage(int pageNumber);
    void Clear();

    int Count() const { return pagesCount; }
    int SelectedPage() const { return selectedPage; }
    // The dot of a page in use, or null.
    const Engine::UI::Toggle* Dot(int page) const;

private:
    Engine::UI::ToggleGroup* Group();

    std::vector<Engine::Ref<Engine::UI::Toggle>> indicators;
    Engine::Ref<Engine::UI::ToggleGroup> toggleGroup;
    int pagesCount = 0;
    int selectedPage = 0;
    Engine::Di::DiContainer* container_ = nullptr;
};

} // namespace QuorvelCommon::Common::Ui

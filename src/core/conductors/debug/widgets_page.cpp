/*
 * Drives the gameplay widgets by hand, without the stations that normally feed them. Widgets with
 * nothing to feed are simply toggled. For the others the command keeps running amounts in
 * collected_, decorated_ and boost_: "Show" sets the amount to zero and the next button raises it
 * and passes it on. Widgets are looked up at each press, and a missing one is skipped.
 */
#include "core/conductors/debug/widgets_page.h"

#include "core/camera/eye.h"
#include "core/screens/ui_screens.h"

#include "ui/widgets/widget_collect_ingredient.h"
#include "ui/widgets/widget_decorating_rate.h"
#include "ui/widgets/widget_noodles_button.h"
#include "ui/widgets/widget_order.h"
#include "ui/widgets/widget_phase_placeholders.h"
#include "ui/widgets/widget_progress_bar.h"
#include "ui/widgets/widget_sushi_stash.h"
#include "ui/widgets/widget_x_boost.h"

#include "platform/scene/object.h"

#include <algorithm>

HEARTH_CONSOLE_COMMAND(WidgetsCommand);

namespace {
template <class T>
T* Widget() {
    return UIScreens::Instance().GetElement<T>();
}

/// Shown when hidden, hidden (with its animation) when shown.
template <class T>
void Toggle() {
    if (T* widget = Widget<T>()) {
        if (widget->IsShowing())
            widget->Hide(false);
        else
            widget->Show(false);
    }
}

// "Show" registers these two lists and "Collect" walks the same ones, so progress is only set for
// ingredients the widget was told about.
const std::vector<IngredientTypes> kGood = {IngredientTypes::Rice, IngredientTypes::Nori, IngredientTypes::Salmon,
                                            IngredientTypes::Avocado};
const std::vector<IngredientTypes> kBad = {IngredientTypes::Foil};
}  // namespace

void WidgetsCommand::Execute(hearth::Console& console) {
    if (!widgetsView) {
        widgetsView = std::make_shared<hearth::ConsoleView>("Widgets");
        widgetsView->Category("Start").Button("Order bubble", [] { Toggle<WidgetOrder>(); }).Button("Level label", [] {
            Toggle<WidgetProgressBar>();
        });
        widgetsView->Category("Ingredients")
            .Button("Show",
                    [this] {
                        collected_ = 0.f;
                        if (auto* widget = Widget<WidgetCollectIngredient>()) {
                            widget->RegisterIngredientTypes(kGood, kBad);
                            widget->Show(false);
                        }
                    })
            .Button("Collect",
                    [this] {
                        // Four presses go 0.25, 0.5, 0.75, 1, and further ones stay at 1. The
                        // amount grows even when the widget is missing.
                        collected_ = std::min(collected_ + 0.25f, 1.f);
                        if (auto* widget = Widget<WidgetCollectIngredient>()) {
                            for (IngredientTypes type : kGood) widget->SetProgressValueOfIngredient(type, collected_);
                            // Bad ingredients carry no amount: each press reports each of them
                            // once more.
                            for (IngredientTypes type : kBad) widget->UpdateBadIngredient(type);
                        }
                    })
            .Button("Hide", [] {
                if (auto* widget = Widget<WidgetCollectIngredient>()) widget->Hide(false);
            });
        widgetsView->Category("Rate bar")
            .Button("Show",
                    [this] {
                        decorated_ = 0.f;
                        if (auto* widget = Widget<WidgetDecoratingRate>()) widget->Show(false);
                    })
            .Button("Fill",
                    [this] {
                        // One counter from 0 to 2 drives both fills. Green follows it up to two
                        // thirds, and blue starts once it passes 1. After two presses green is 0.5
                        // and blue 0; after three, at 0.75, green is held at two thirds; after
                        // five, at 1.25, blue is 0.25; after eight, at 2, blue is 1 and the
                        // counter stops.
                        decorated_ = std::min(decorated_ + 0.25f, 2.f);
                        auto* widget = Widget<WidgetDecoratingRate>();
                        if (DecorateProgressBar* bar = widget ? widget->DecorateProgressBar() : nullptr) {
                            bar->SetGreenFill(std::min(decorated_, 2.f / 3.f), false);
                            bar->SetBlueFill(std::max(decorated_ - 1.f, 0.f), false);
                        }
                    })
            .Button("Hide", [] {
                if (auto* widget = Widget<WidgetDecoratingRate>()) widget->Hide(false);
            });
        widgetsView->Category("Noodles").Button("Next button", [] { Toggle<WidgetNoodlesButton>(); });
        widgetsView->Category("Roll stash")
            .Button("Show", [] { Toggle<WidgetSushiStash>(); })
            .Button("Add a piece",
                    [] {
                        if (auto* widget = Widget<WidgetSushiStash>()) widget->UpdateSushiStash();
                    })
            .Button("Discard onto the counter",
                    [] {
                        auto* widget = Widget<WidgetSushiStash>();
                        hearth::Object* counter = Eye::Instance().StartButtonPosition();
                        if (!widget || !counter) return;
                        // The round brackets matter: they make as many handles as the stash has
                        // active pieces, all pointing to the counter. With three pieces the widget
                        // gets three targets at the same place. An empty stash gives an empty
                        // list.
                        std::vector<hearth::Handle<hearth::Object>> rolls(
                            static_cast<std::size_t>(widget->ActiveStashItemsCount()), counter);
                        widget->DiscardSushiStash(rolls);
                    })
            .Button("Reset", [] {
                if (auto* widget = Widget<WidgetSushiStash>()) widget->ResetStash();
            });
        widgetsView->Category("Speed")
            .Button("Show",
                    [this] {
                        // The amount returns to zero at each press of this button, including the
                        // one that hides the widget, so "Faster" starts from nothing afterwards.
                        boost_ = 0.f;
                        Toggle<WidgetXBoost>();
                    })
            .Button("Faster", [this] {
                // The widget is given the running total, not the step: three presses pass about
                // 0.35, 0.7 and 1.05. No limit is applied on this side.
                boost_ += 0.35f;
                if (auto* widget = Widget<WidgetXBoost>()) widget->SetProgressValue(boost_);
            });
        widgetsView->Category("Stage places")
            .Button("Progress", [] { Toggle<WidgetPhaseProgress>(); })
            .Button("Rate", [] { Toggle<WidgetPhasesRate>(); });
    }
    keepOpen = true;
    console.Push(widgetsView);
}

#include "shell/ui/Wforms.h"

#include "shell/ui/FPropaganda.h"
#include "shell/ui/Forms.h"
#include "shell/ui/ToolWindow.h"

namespace Wforms {

void place_main_form(Form& w, std::optional<float> height, std::optional<float> width)
{
    w.setPlace(1000, 1000, width.value_or(4960), height.value_or(9500));
}

void place_child_form(ToolWindow& w, std::optional<float> height, std::optional<float> width)
{
    w.load();
    w.setPlace(0, 450, width.value_or(4745), height.value_or(5755));
}

void show_info_form(std::optional<float> height, std::optional<float> width)
{
    FPropaganda& info = Forms::instance<FPropaganda>();
    // Loaded before its place is set, its load handler records the design height.
    info.load();
    info.setPlace(0, 0, width.value_or(4740), height.value_or(8690));
    info.showForm();
}

} // namespace Wforms

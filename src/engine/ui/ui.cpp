/*
 * Ties the interface to the engine. Installing it registers the component types by name, hooks a
 * handler into the world's input phase and gives the renderer an overlay to draw. Each input phase
 * then deals with pointers first, the confirm key next and typed text last. The translator and the
 * drag threshold are single values for the whole program, held here and reached through the
 * functions of Ui.
 */
#include "engine/ui/ui.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/default_button.h"
#include "engine/ui/controls/hit_test.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/pointer_router.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/touch_button.h"
#include "engine/ui/controls/touch_stick.h"
#include "engine/ui/draw/ui_overlay.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/layout/group.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/layout/tween.h"

namespace brimbo {
namespace {

std::function<std::string(std::string_view)> translator;
int dragThreshold = 10;

void RegisterComponents() {
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<RectTransform>("Rect");
    RegisterComponent<Layout>("Layout");
    RegisterComponent<Fitter>("Fitter");
    RegisterComponent<Group>("Group");
    RegisterComponent<Tween>("Tween");
    RegisterComponent<Panel>("Panel");
    RegisterComponent<Image>("Image");
    RegisterComponent<Label>("Label");
    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<ScrollList>("ScrollList");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<TouchStick>("TouchStick");
    RegisterComponent<TouchButton>("TouchButton");
}

void HandleInput() {
    static PointerRouter router;
    router.Route(Input::Pointers());
    // Enter belongs to the field that is being typed in, unless a popup has covered that.
    const InputField* typedIn = InputField::Focused();
    // Pointers have been routed by now, so a tap in this frame may already have changed the focus.
    // When the default button takes the key, the frame's typing events are dropped.
    if (Input::State(Key::CONFIRM).pressed && (!typedIn || IsBeneathModal(typedIn->Object())))
        return PressDefaultButton();
    for (const TextEvent& event : Input::Typing()) {
        // The focus is looked up again for each event, because handling one event may change where
        // the next belongs.
        if (InputField* field = InputField::Focused()) field->Type(event);
    }
}

}  // namespace

void InstallUi() {
    RegisterComponents();
    World::On(Phase::INPUT).ConnectForever(HandleInput);
    // The renderer is handed a bare pointer, so the overlay has to outlive this call.
    static UiOverlay overlay;
    Renderer::SetOverlay(&overlay);
}

// Replaces the translator set before; an empty function brings back keys that show as themselves.
void Ui::Translator(std::function<std::string(std::string_view)> translate) {
    translator = std::move(translate);
}

std::string Ui::Translate(std::string_view key) {
    return translator ? translator(key) : std::string(key);
}

Signal<>& Ui::ClickSound() {
    static Signal<> clicked;
    return clicked;
}

int Ui::DragThreshold() {
    return dragThreshold;
}

void Ui::DragThreshold(int pixels) {
    dragThreshold = pixels;
}

}  // namespace brimbo

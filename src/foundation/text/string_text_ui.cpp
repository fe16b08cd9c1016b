/*
 * Looks up the key from the schema's "id" field when the component starts, and does nothing
 * without a label.
 */
#include "foundation/text/string_text_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/text/string_manager.h"

namespace brimbo {

void StringTextUI::Describe(Schema& schema) {
    schema.Field("id", &StringTextUI::_id);
}

void StringTextUI::OnStart() {
    if (Label* label = Object().Get<Label>()) label->Text(StringManager::GetString(_id));
}

}  // namespace brimbo

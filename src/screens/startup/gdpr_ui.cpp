/*
 * Closing the consent window quits the game instead of returning to the title, and the terms
 * button opens the page for Europe.
 */
#include "screens/startup/gdpr_ui.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "screens/startup/term_ui.h"

namespace brimbo {

void GDPRUI::Describe(Schema& schema) {
    AccountWindow::Describe(schema);
    schema.Action("OK", &GDPRUI::OK).Action("ShowTerm", &GDPRUI::ShowTerm);
}

void GDPRUI::Close() {
    World::Quit();
}

void GDPRUI::ShowTerm() {
    TermUI::ShowPage(TermUI::GetEuropeURL());
}

}  // namespace brimbo

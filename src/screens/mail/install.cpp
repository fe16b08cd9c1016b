/*
 * Makes the mailbox's window and row components known to the scene engine by name.
 */
#include "screens/mail/install.h"

#include "engine/scene/schema.h"
#include "screens/mail/post_box_cell.h"
#include "screens/mail/post_box_ui.h"

namespace brimbo {

void InstallMail() {
    RegisterComponent<PostBoxUI>("PostBoxUI");
    RegisterComponent<PostBoxCell>("PostBoxCell");
}

}  // namespace brimbo

#pragma once

namespace brimbo {

/// Registers the mailbox.
void InstallMail();

}  // namespace brimbo

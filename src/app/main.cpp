/*
 * Sets up the program, ends with a success status if it can't claim the store, and otherwise
 * registers the USB and keychain implementations before it runs the screens.
 */
#include "frontend/screens/Screens.h"
#include "frontend/shell/startUp/Program.h"
#include "platform/KeychainCredentialStore.h"
#include "platform/LibusbHost.h"
#include "platform/Text.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace kelvo;

    Program program(argc, argv, u"Saves and shares the rides of a Kelvo cycle computer, and looks after it."_s);
    if (!program.claimStore())
        return EXIT_SUCCESS;
    RunScope::provide<UsbHost, LibusbHost>();
    RunScope::provide<CredentialStore, KeychainCredentialStore>();
    return program.run(appScreens());
}

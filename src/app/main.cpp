#include "frontend/screens/Screens.h"
#include "frontend/shell/startUp/Program.h"
#include "platform/KeychainCredentialStore.h"
#include "platform/LibusbHost.h"
#include "platform/Text.h"

int main(int argc, char** argv)
{
    using namespace kelvo;

    const Program program(argc, argv, u"Saves and shares the rides of a Kelvo cycle computer, and looks after it."_s);
    RunScope::provide<UsbHost, LibusbHost>();
    RunScope::provide<CredentialStore, KeychainCredentialStore>();
    return Program::run(appScreens());
}

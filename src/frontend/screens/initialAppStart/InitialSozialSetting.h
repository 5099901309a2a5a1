#pragma once

#include "frontend/shell/base/CustomScreen.h"

#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The second and last step of the first-start setup: it offers the logins of the sharing services.
class InitialSozialSetting : public kelvo::CustomScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")

public:
    InitialSozialSetting();

    /// Ends the setup, with or without a login.
    Q_INVOKABLE void continueHandler();
};

}  // namespace kelvo

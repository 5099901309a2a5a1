#pragma once

#include "frontend/shell/base/CustomScreen.h"
#include "model/dataProvider/OptionList.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The first step of the first-start setup: the choice of the app's language. A pick rebuilds the screen in it.
class InitialAppSetting : public kelvo::CustomScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex CONSTANT)

public:
    InitialAppSetting();

    QVariantList languages() const;
    /// The entry of the app's language, or -1.
    int selectedIndex() const;

    Q_INVOKABLE void onLanguageChange(int index);
    Q_INVOKABLE void continueHandler();

private:
    OptionList _languageDataProvider;
};

}  // namespace kelvo

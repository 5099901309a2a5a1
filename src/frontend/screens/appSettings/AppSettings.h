#pragma once

#include "frontend/controls/editors/EditorItemPickerList.h"
#include "frontend/shell/base/CustomScreen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The app's own settings: its language, the logins of the sharing services, and the ways to the terms and to the
/// update check.
class AppSettings : public kelvo::CustomScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(kelvo::EditorItem* languageEditor READ languageEditor CONSTANT)
    Q_PROPERTY(QString versionLabel MEMBER _versionLabel CONSTANT)

public:
    AppSettings();

    EditorItem* languageEditor() { return &_languageEditor; }

    Q_INVOKABLE void showCopyright();
    Q_INVOKABLE void showSoftwareupdate();

protected:
    void initialize() override;

private:
    EditorItemPickerList _languageEditor{this};
    QString _versionLabel;
};

}  // namespace kelvo

#pragma once

#include "frontend/shell/base/DeviceMainScreen.h"

#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// Asks whether to delete all logs on the unit, and does so. Their saved and shared marks stay in the store.
class DeleteTrainings : public kelvo::DeviceMainScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")

public:
    DeleteTrainings();

    Q_INVOKABLE void deleteFlash();

private:
    /// The bar follows the load of the unit's data, but not the deletion.
    void onProgressChanged(const CustomProgressEvent& event) override;
    void onProgressStarted(const CustomProgressEvent& event) override;
    void onProgressComplete() override;
    void onLogDeleted() override;
};

}  // namespace kelvo

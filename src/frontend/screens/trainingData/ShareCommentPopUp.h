#pragma once

#include "online/sharing/SharingHandler.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kelvo {

/// The rules of the pop-up that asks for the text of each Facebook post in the sharing queue, one after the other. It
/// closes itself before it calls either callback.
class ShareCommentPopUp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sharing screen has one")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY entryChanged)
    Q_PROPERTY(QString headline MEMBER _headline NOTIFY entryChanged)
    /// The default text of the shown post, which an empty text stands for.
    Q_PROPERTY(QString templateText MEMBER _templateText NOTIFY entryChanged)
    /// Switching it on makes the template the text; switching it off empties the text.
    Q_PROPERTY(bool useTemplate READ useTemplate WRITE setUseTemplate NOTIFY inputChanged)
    Q_PROPERTY(QString text MEMBER _text NOTIFY inputChanged)

public:
    using QObject::QObject;

    std::function<void()> cancelCallback;
    std::function<void()> completeCallback;

    /// Shows the first post. With none in the queue it completes at once.
    void open();
    /// Closes without a callback.
    void remove();
    bool isOpen() const { return !_posts.isEmpty(); }

    bool useTemplate() const { return _useTemplate; }
    void setUseTemplate(bool on);

    Q_INVOKABLE void next();
    Q_INVOKABLE void cancel();

signals:
    void entryChanged();
    void inputChanged();

private:
    void showEntry();

    SharingHandler::Uploads _posts;
    qsizetype _index = 0;
    QString _headline;
    QString _templateText;
    QString _text;
    bool _useTemplate = false;
};

}  // namespace kelvo

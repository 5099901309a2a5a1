/*
 * Collects a message for each Facebook upload in the sharing queue. open picks out the posts,
 * showEntry prepares the one at _index, and next stores its text and moves on, until the index
 * reaches the end and completion is reported. The list of posts doubles as the open state, so
 * emptying it closes the pop-up.
 */
#include "frontend/screens/trainingData/ShareCommentPopUp.h"

#include "core/language/LanguageManager.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "model/DataUtils.h"
#include "model/device/activity/Activity.h"
#include "online/oauth/FacebookOAuth.h"
#include "platform/Text.h"

namespace kelvo {

void ShareCommentPopUp::open()
{
    _posts = SharingHandler::getInstance().uploadQueue();
    // The entries are pointers: filtering this list leaves the queue alone, while messages written
    // through them reach the queued uploads.
    _posts.removeIf([](const auto& entry) { return entry->oauthInstance != &FacebookOAuth::getInstance(); });
    _index = 0;
    ViewHandler::getInstance().setPopUpMode(isOpen());
    showEntry();
}

void ShareCommentPopUp::remove()
{
    if (!isOpen())
        return;
    _posts.clear();
    ViewHandler::getInstance().setPopUpMode(false);
    emit entryChanged();
}

void ShareCommentPopUp::setUseTemplate(bool on)
{
    _useTemplate = on;
    _text = on ? _templateText : QString();
    emit inputChanged();
}

void ShareCommentPopUp::next()
{
    if (!isOpen())
        return;
    _posts[_index++]->customShareMessage = _text;
    showEntry();
}

void ShareCommentPopUp::cancel()
{
    remove();
    cancelCallback();
}

void ShareCommentPopUp::showEntry()
{
    if (_index == _posts.size()) {
        remove();
        completeCallback();
        return;
    }
    ActivitySharing& post = *_posts[_index];
    // Cleared before the template is generated, so that text from an earlier round cannot get into
    // it.
    post.customShareMessage.clear();
    _headline = LanguageManager::getString(u"SHARING_FB_MESSAGE_INPUT"_s) + u' ' +
                DataUtils::getInstance().dateFormatter.format(post.activity->startDate);
    _templateText = post.generatePostMessage();
    setUseTemplate(false);
    emit entryChanged();
}

}  // namespace kelvo

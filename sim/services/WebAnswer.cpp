/*
 * Builds the kinds of answer that the services return. `json` and `page` turn their content into
 * bytes and pass it to `data`, which sets the content type, while `redirect` carries only a
 * location and no body. No length is set here; the server adds it when it sends the answer.
 */
#include "sim/services/WebAnswer.h"

#include "platform/Text.h"

#include <QJsonDocument>

namespace kelvo::sim {

namespace {

const QString PAGE = uR"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width,initial-scale=1">
<link rel="icon" href="data:,"><title>%1</title><style>
body { margin: 0; padding: 40px 16px; background: #f1f3f5; color: #212529; font: 15px/1.5 sans-serif }
main { max-width: 320px; margin: auto; padding: 24px; background: #fff; border-radius: 10px;
       box-shadow: 0 1px 4px #0002 }
h1 { margin: 0 0 8px; font-size: 22px }
form { display: grid; gap: 10px; margin: 18px 0 }
input, button { padding: 11px; border: 1px solid #ced4da; border-radius: 6px; background: #fff; font: inherit }
#allow { border-color: #1864ab; background: #1864ab; color: #fff; font-weight: bold }
nav { display: flex; justify-content: space-between }
a { color: #1864ab; text-decoration: none }
footer { margin-top: 18px; color: #868e96; font-size: 12px; text-align: center }
</style></head><body><main><h1>%1</h1>%2</main>
<footer>A stand-in on this computer. Nothing leaves it.</footer></body></html>)"_s;

}  // namespace

WebAnswer WebAnswer::data(const QByteArray& body, const QByteArray& contentType, int status)
{
    return {.status = status, .headers = {{"Content-Type", contentType}}, .body = body};
}

WebAnswer WebAnswer::json(const QJsonObject& object, int status)
{
    return data(QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json", status);
}

WebAnswer WebAnswer::redirect(const QString& location, int status)
{
    // The location is not percent-encoded here, so the caller must pass one that is ready for a
    // header.
    return {.status = status, .headers = {{"Location", location.toUtf8()}}, .body = {}};
}

WebAnswer WebAnswer::page(const QString& headline, const QString& contentHtml, int status)
{
    // One `arg` call fills in both texts, so a "%2" inside the headline stays as it is; chained
    // calls would replace it. Only the headline is escaped: `contentHtml` goes in as markup, and
    // callers must escape any plain text within it.
    return data(PAGE.arg(headline.toHtmlEscaped(), contentHtml).toUtf8(), "text/html; charset=utf-8", status);
}

}  // namespace kelvo::sim

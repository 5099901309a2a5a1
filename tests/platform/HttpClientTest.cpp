/*
 * Runs the HTTP client against a scripted local server and checks which answers count as complete,
 * how compressed bodies are unpacked and which requests are refused. fetch() sends one request,
 * lets the run go on until the completion comes and returns the response. The server answers with
 * the bytes that a test has scripted, so these have to be set before the fetch. FinishedReply does
 * without a network and gives toHttpResponse() a reply that is already finished.
 */
#include "platform/HttpClient.h"

#include "support/Compressed.h"
#include "support/Files.h"
#include "support/RunFixture.h"
#include "support/ScriptedServer.h"

#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

namespace kelvo {
namespace {

class Http : public RunFixture
{
protected:
    HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> response;
        // The call must be kept, since a dropped one never completes. It is declared after the
        // response and so destroyed before it, which keeps the completion from writing to a
        // variable that is gone.
        const HttpCall call =
            HttpClient::getInstance().send(std::move(request), [&](auto answer) { response = answer; });
        // A completion inside send() would run before the caller holds the call.
        EXPECT_FALSE(response) << "the completion ran inside send()";
        EXPECT_TRUE(runUntil([&] { return response.has_value(); }));
        // If the wait ends without an answer, the test goes on with an empty response instead of
        // reading an unset optional.
        return response.value_or(HttpResponse());
    }

    ScriptedServer server;
};

// A 404 that came whole keeps its status and its body but isn't ok. An answer that was cut, with 3
// of 9 bytes, loses both: its status is 0 and its body empty, whether or not the server announced
// the close.
TEST_F(Http, OnlyACompleteAnswerWithASuccessStatusIsOkAndNoErrorNamesTheQuery)
{
    const struct
    {
        QByteArray raw;
        bool ok;
        int status;
        QByteArray body;
    } cases[] = {
        {"HTTP/1.1 201 Created\r\nConnection: close\r\nContent-Length: 2\r\n\r\nhi", true, 201, "hi"},
        {"HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 2\r\n\r\nno", false, 404, "no"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", false, 0, ""},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 9\r\n\r\ncut", false, 0, ""},
        {"junk", false, 0, ""},
    };
    for (const auto& [raw, ok, status, body] : cases) {
        SCOPED_TRACE(raw.toStdString());
        server.rawAnswer = raw;
        const HttpResponse response = fetch({.url = server.url(u"data?token=SECRET"_s)});
        EXPECT_EQ(response.ok(), ok);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, body);
        // Qt's own error texts quote the address, so passing one on unchanged would carry the
        // token in the query along.
        EXPECT_FALSE(response.error.contains(u"SECRET"));
    }
}

TEST_F(Http, ACompressedAnswerCountsOnlyWhenItsStreamEndsWithItsCheckSum)
{
    // The body has 29 * 200 = 5800 bytes and shrinks to a small part of that, which matters for
    // the size limits at the end of this test.
    const QByteArray body = QByteArray("A file that compresses well. ").repeated(200);
    const QByteArray stream = compressed(body);
    QByteArray wrongSum = stream;
    // The CRC-32 precedes the length in the last eight bytes.
    wrongSum[wrongSum.size() - 6] = static_cast<char>(~wrongSum[wrongSum.size() - 6]);
    // HTTP states the size of a chunk in hexadecimal, and a chunk of size 0 ends the body.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" +
                               QByteArray::number(stream.size(), 16) + "\r\n" + stream + "\r\n0\r\n\r\n";
    // Data in the zlib format ends with a check sum of four bytes, which is just what the cut case
    // below takes away. A gzip stream ends with eight bytes, the CRC-32 and the length.
    const QByteArray deflated =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Encoding: deflate\r\n\r\n" + compressed(body, false);
    // The rows differ in what tells the end of the body: a stated length, the chunks or the close
    // of the connection. None of these may make up for a stream that lacks its own end.
    const struct
    {
        const char* what;
        QByteArray raw;
        /// Empty when the answer must fail.
        QByteArray body;
    } cases[] = {
        {"whole, with its length", gzipAnswer(stream, true), body},
        {"whole, until the connection closes", gzipAnswer(stream, false), body},
        {"whole, in chunks", chunked, body},
        {"in two members", gzipAnswer(compressed(body.left(100)) + compressed(body.sliced(100)), true), body},
        {"in the zlib format", deflated, body},
        {"compressed twice", gzipAnswer(compressed(stream), true, "Content-Encoding: gzip\r\n"), body},
        {"cut before its check sum, with the length of what came", gzipAnswer(stream.chopped(8), true), {}},
        {"cut within its data, until the connection closes", gzipAnswer(stream.first(stream.size() / 2), false), {}},
        {"cut in the zlib format", deflated.chopped(4), {}},
        {"with a wrong check sum", gzipAnswer(wrongSum, true), {}},
        {"cut in its second member",
         gzipAnswer(compressed(body.left(100)) + compressed(body.sliced(100)).chopped(8), true),
         {}},
        // What a script's closing tag or a server leaves behind a whole stream isn't part of it.
        {"with a line end after its end, with the length of all", gzipAnswer(stream + "\n", true), body},
        {"with a closing tag after its end", gzipAnswer(stream + "?>\r\n</body>\n", false), body},
        {"with a line end after its end in the zlib format", deflated + "\n", body},
        {"cut, with a line end after it", gzipAnswer(stream.chopped(8) + "\n", true), {}},
    };
    for (const auto& [what, raw, expected] : cases) {
        SCOPED_TRACE(what);
        server.rawAnswer = raw;
        const HttpResponse response = fetch({.url = server.url()});
        // An empty expected body stands for failure, so one column decides about the body, the
        // success and the length check.
        EXPECT_EQ(response.ok(), !expected.isEmpty()) << response.error.toStdString();
        EXPECT_EQ(response.body, expected);
        // Even without a stated length the body counts as checked, because the check sum of the
        // stream shows that it came whole.
        EXPECT_EQ(response.lengthChecked, !expected.isEmpty());
    }
    // Header names have no fixed case, so the request is put in lower case before the search. The
    // two codings offered are the ones that the rows above use.
    EXPECT_TRUE(server.received.toLower().contains("\r\naccept-encoding: gzip, deflate\r\n"));

    // Whatever their bytes look like, they aren't what the app asked for.
    for (const QByteArray coding : {"br", "zstd", "compress", "x-compress", "aes128gcm", "BR", "br;q=1"}) {
        SCOPED_TRACE(coding.toStdString());
        // The body is plain and its length is right, so the name of the coding is the one reason
        // left to refuse the answer.
        server.rawAnswer = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Encoding: " + coding +
                           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        const HttpResponse response = fetch({.url = server.url()});
        EXPECT_FALSE(response.ok());
        EXPECT_TRUE(response.body.isEmpty());
        EXPECT_TRUE(response.error.startsWith(u"The answer is in an encoding that the app can't read: "_s));
    }

    server.rawAnswer = gzipAnswer(stream, true);
    // The limit applies to the unpacked size. 5800 bytes are allowed by a limit of 5800 and
    // refused by 5799, although far fewer went over the wire.
    EXPECT_EQ(fetch({.url = server.url(), .maximumAnswerSize = body.size()}).body, body);
    EXPECT_EQ(fetch({.url = server.url(), .maximumAnswerSize = body.size() - 1}).error, u"The answer is too large"_s);
}

TEST_F(Http, CompressedAnswersOfOtherShapesAreReadAsTheyCame)
{
    const QByteArray body = QByteArray("A file that compresses well. ").repeated(200);
    const QByteArray stream = compressed(body);
    const QByteArray zlib = compressed(body, false);
    // Some servers send the compressed data alone under "deflate", without the zlib format's header and check sum.
    const QByteArray raw = zlib.sliced(2).chopped(4);
    // Without a stated length just the close of the connection marks the end of the body, so a cut
    // can't be told from the headers.
    const auto answer = [](const QByteArray& statusAndHeaders, const QByteArray& content, bool stateLength = true) {
        return "HTTP/1.1 " + statusAndHeaders + "\r\nConnection: close\r\n" +
               (stateLength ? "Content-Length: " + QByteArray::number(content.size()) + "\r\n" : QByteArray()) +
               "\r\n" + content;
    };
    // Codings are named in the order in which they were applied, so the row with two header lines
    // is unpacked as gzip first and as zlib after that.
    const struct
    {
        const char* what;
        QByteArray raw;
        int status;
        /// Empty when the answer must fail.
        QByteArray body;
        // Whether the answer must count as checked for completeness. Raw deflate has no check sum
        // and needs a stated length for that. The value is compared for successful answers alone.
        bool whole;
    } cases[] = {
        {"x-gzip", answer("200 OK\r\nContent-Encoding: x-gzip", stream, false), 200, body, true},
        {"in capitals", answer("200 OK\r\nContent-Encoding: GZIP", stream, false), 200, body, true},
        {"gzip then identity", answer("200 OK\r\nContent-Encoding: gzip, identity", stream, false), 200, body, true},
        {"on two header lines",
         answer("200 OK\r\nContent-Encoding: deflate\r\nContent-Encoding: gzip", compressed(zlib)), 200, body, true},
        {"a gzip member as deflate", answer("200 OK\r\nContent-Encoding: deflate", stream, false), 200, body, true},
        {"raw deflate with its length", answer("200 OK\r\nContent-Encoding: deflate", raw), 200, body, true},
        {"raw deflate without", answer("200 OK\r\nContent-Encoding: deflate", raw, false), 200, body, false},
        {"raw deflate cut off", answer("200 OK\r\nContent-Encoding: deflate", raw.chopped(20), false), 0, {}, false},
        // Without a check sum, only bytes after its end can tell that a body was never such a stream.
        {"raw deflate with more after its end",
         answer("200 OK\r\nContent-Encoding: deflate", raw + "\n"),
         0,
         {},
         false},
        {"with a parameter", answer("200 OK\r\nContent-Encoding: gzip;q=1", stream, false), 200, body, true},
        {"in quotes", answer("200 OK\r\nContent-Encoding: \"gzip\"", stream, false), 200, body, true},
        {"an error status with a whole body", answer("404 Not Found\r\nContent-Encoding: gzip", stream), 404, body,
         true},
        {"an error status with a cut body",
         answer("503 Unavailable\r\nContent-Encoding: gzip", stream.chopped(8)),
         503,
         {},
         true},
        {"a success without content", answer("204 No Content\r\nContent-Encoding: gzip", {}), 204, {}, true},
        // Download scripts send "none" to turn a server's compression off; other servers send a value that names no
        // coding at all. Neither shows the body whole by itself.
        {"none, with its length", answer("200 OK\r\nContent-Encoding: none", body), 200, body, true},
        {"none, until the connection closes", answer("200 OK\r\nContent-Encoding: None", body, false), 200, body,
         false},
        {"a value that names no coding", answer("200 OK\r\nContent-Encoding: utf-8", body, false), 200, body, false},
        {"gzip inside none", answer("200 OK\r\nContent-Encoding: gzip, none", stream, false), 200, body, true},
        {"none inside gzip, cut", answer("200 OK\r\nContent-Encoding: none, gzip", stream.chopped(8)), 0, {}, false},
    };
    for (const auto& [what, raw, status, expected, whole] : cases) {
        SCOPED_TRACE(what);
        server.rawAnswer = raw;
        const HttpResponse response = fetch({.url = server.url()});
        // Statuses 200 and 204 give 2 here. A failed transfer is listed with status 0 and so is
        // expected not to be ok, and 404 and 503 keep their status without being a success.
        EXPECT_EQ(response.ok(), status / 100 == 2) << response.error.toStdString();
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, expected);
        // A response that failed makes no statement about its length that a caller could use.
        if (response.ok()) {
            EXPECT_EQ(response.lengthChecked, whole);
        }
    }
}

/// A reply as Qt sometimes finishes one whose connection closed together with the last bytes that came: complete and
/// without an error, whatever its length says.
class FinishedReply : public QNetworkReply
{
public:
    // The setters used here are protected in QNetworkReply, so a subclass is needed to build such
    // a reply by hand.
    FinishedReply(qint64 statedLength, QByteArray body) : _body(std::move(body))
    {
        setOperation(QNetworkAccessManager::GetOperation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setHeader(QNetworkRequest::ContentLengthHeader, statedLength);
        setRawHeader("Content-Type", "application/octet-stream");
        // The device must be open before it can be read. Unbuffered reads go straight to
        // readData(), so _position alone tells how much is left.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // This sets the state and emits no signal. None is needed, because the tests hand the
        // reply to toHttpResponse() directly.
        setFinished(true);
    }

    // The base class leaves this function pure, and there is no transfer to stop.
    void abort() override {}
    // QIODevice asks its subclasses to add the count of the base class to their own.
    qint64 bytesAvailable() const override { return _body.size() - _position + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // The count is limited by the room in the buffer and by what is left. At the end it is 0
        // and nothing is copied.
        const qint64 count = std::min(maxSize, _body.size() - _position);
        std::copy_n(_body.constData() + _position, count, data);
        _position += count;
        return count;
    }

private:
    QByteArray _body;
    qint64 _position = 0;
};

TEST_F(Http, ABodyShorterThanItsStatedLengthIsAnErrorThoughTheReplyReportsNone)
{
    FinishedReply cut(9, "cut");
    // This secures the premise: the reply itself reports no error, so the refusal below can come
    // from the length alone, 3 bytes instead of 9.
    ASSERT_EQ(cut.error(), QNetworkReply::NoError);
    const HttpResponse refused = toHttpResponse(cut);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.body, "");

    // The same bytes with a length that fits pass, which shows that nothing else about the reply
    // was at fault.
    FinishedReply whole(3, "cut");
    const HttpResponse response = toHttpResponse(whole);
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "cut");
    EXPECT_TRUE(response.lengthChecked);
    EXPECT_EQ(response.contentType, "application/octet-stream");
}

TEST_F(Http, ASilentServerAndAnOversizedAnswerFail)
{
    // The answer is one byte over the limit of 99.
    server.answer("200 OK", QByteArray(100, 'x'));
    EXPECT_FALSE(fetch({.url = server.url(), .maximumAnswerSize = 99}).ok());

    // The scripted answer is taken away, so the requests that follow end by their time limit.
    server.rawAnswer.reset();
    stalledRequests = [] { return 1; };
    const auto start = clock.elapsed();
    EXPECT_FALSE(fetch({.url = server.url(), .timeLimit = 15s}).ok());
    EXPECT_EQ(clock.elapsed() - start, 15s);
    EXPECT_FALSE(fetch({.url = server.url()}).ok());
    // The start is still the one from before the first request, so the 75 s are its 15 s and the
    // 60 s that hold when no limit is given.
    EXPECT_EQ(clock.elapsed() - start, 75s);
}

TEST_F(Http, ADroppedCallNeverCompletes)
{
    server.answer("200 OK");
    // Assigning to std::ignore keeps nothing, so the returned call is destroyed at the end of this
    // statement.
    std::ignore = HttpClient::getInstance().send({.url = server.url()}, [](auto) { ADD_FAILURE(); });

    EXPECT_EQ(HttpClient::getInstance().pendingCalls(), 0);
    // Two minutes are longer than the default limit of 60 s, so neither the answer nor a timeout
    // may reach the completion.
    runFor(2min);
}

TEST_F(Http, InsecureAddressesAreRefusedAndATokenNeverFollowsARedirectElsewhere)
{
    EXPECT_FALSE(fetch({.url = QUrl(u"http://example.invalid/"_s)}).ok());
    // Permission for plain HTTP doesn't extend to other schemes such as local files.
    EXPECT_FALSE(fetch({.url = QUrl::fromLocalFile(u"/etc/passwd"_s), .allowPlainHttp = true}).ok());
    // The first address is accepted, so it is the target of the redirect that must be refused.
    server.answer("302 Found\r\nLocation: http://example.invalid/");
    EXPECT_TRUE(fetch({.url = server.url()}).error.contains(u"not safe"));

    // The second server listens on another port and so counts as another place, even though it
    // runs on the same machine.
    ScriptedServer other;
    other.answer("200 OK", "moved");
    server.answer("302 Found\r\nLocation: " + other.url().toEncoded());
    EXPECT_FALSE(fetch({.url = server.url(), .headers = {{"Authorization", "Bearer SECRET"}}}).ok());
    // Failing isn't enough: the request must not have reached the other server at all, as it would
    // have carried the token. Without the header the same redirect is followed.
    EXPECT_EQ(other.received, "");
    EXPECT_EQ(fetch({.url = server.url()}).body, "moved");
}

TEST_F(Http, AnUntrustedCertificateEndsTheRequestBeforeAnythingIsSent)
{
    const QString pem = homePath(u"server.pem"_s);
    // The certificate is made out to localhost, the host that is asked for below, so the name is
    // no reason to refuse it and its own signature is the one left.
    const auto arguments = u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost"_s;
    // The key and the certificate go into the same file, which is why it is read twice below, once
    // for each.
    ASSERT_EQ(QProcess::execute(u"openssl"_s, arguments.split(u' ') << u"-keyout"_s << pem << u"-out"_s << pem), 0);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readFile(pem)));
    tls.setPrivateKey(QSslKey(readFile(pem), QSsl::Ec));
    // This concerns the server's side, which asks the client for no certificate. The client's
    // check of the server stays as it is.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer impostor;
    impostor.setSslConfiguration(tls);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    const HttpResponse response = fetch({.url = QUrl(u"https://localhost:%1/"_s.arg(impostor.serverPort()))});
    EXPECT_TRUE(response.error.contains(u"self-signed")) << qPrintable(response.error);
}

TEST_F(Http, TheBrowserOpensOnlyWebAddresses)
{
    // The last address has a web scheme but no host, and it isn't opened either.
    for (const char* address : {"file:///bin/sh", "smb://host/share", "https://example.org/a", "http:"})
        UrlOpener::getInstance().open(QUrl(QString::fromUtf8(address)));
    EXPECT_THAT(browser.opened, testing::ElementsAre(QUrl(u"https://example.org/a"_s)));
}

}  // namespace
}  // namespace kelvo

// Printers on the loopback interface, each on a port of its own: a real one, and some that misbehave.
#pragma once

#include "paper/printer_query.h"
#include "platform/files.h"
#include "platform/task.h"
#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>

namespace corvane {

/// Runs the event loop until the condition holds. Patient enough for a machine under load.
inline bool Eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 60'000);
}

/// Holds a port without listening on it.
class RefusingPrinter {
public:
    RefusingPrinter()
    {
        const int on = 1;
        setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socklen_t size = sizeof address_;
        EXPECT_EQ(bind(socket_, socketAddress(), size), 0);
        getsockname(socket_, socketAddress(), &size);
    }
    RefusingPrinter(const RefusingPrinter&) = delete;
    RefusingPrinter& operator=(const RefusingPrinter&) = delete;
    ~RefusingPrinter() { close(socket_); }

    int port() const { return ntohs(address_.sin_port); }
    PrinterAddress address() const { return {"127.0.0.1", port()}; }

    /// Whether something listens on the port by now.
    bool listens()
    {
        const int probe = NewSocket();
        const bool connected = connect(probe, socketAddress(), sizeof(sockaddr_in)) == 0;
        close(probe);
        return connected;
    }

protected:
    static int NewSocket() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }
    sockaddr* socketAddress() { return reinterpret_cast<sockaddr*>(&address_); }

    const int socket_ = NewSocket();

private:
    sockaddr_in address_{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
};

inline QByteArray HTTPReply(const QByteArray& body, const QByteArray& status = "200 OK")
{
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

inline QByteArray IPPBytes(ipp_t* message)
{
    QByteArray bytes;
    const ipp_iocb_t append = [](void* context, ipp_uchar_t* buffer, size_t size) -> ssize_t {
        static_cast<QByteArray*>(context)->append(reinterpret_cast<char*>(buffer), qsizetype(size));
        return ssize_t(size);
    };
    ippWriteIO(&bytes, append, 1, nullptr, message);
    return bytes;
}

/// An IPP reply that lists papers of these names.
inline QByteArray IPPReply(const QStringList& names, ipp_status_t status = IPP_STATUS_OK)
{
    const IPPMessage reply(ippNew());
    ippSetStatusCode(reply.get(), status);
    for (const QString& name : names) {
        const IPPMessage media(ippNew());
        ippAddString(media.get(), IPP_TAG_ZERO, IPP_TAG_NAME, "media-key", nullptr, qUtf8Printable(name));
        ippAddCollection(reply.get(), IPP_TAG_PRINTER, "media-col-database", media.get());
    }
    return IPPBytes(reply.get());
}

/// The reply of a printer with this many papers, each with every member that the dialog reads and those that
/// printers commonly add: 62 fields, of which its name, description and comment are texts of its own.
inline QByteArray RealisticIPPReply(int papers)
{
    const IPPMessage reply(ippNew());
    ippSetStatusCode(reply.get(), IPP_STATUS_OK);
    ippAddString(reply.get(), IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr, "utf-8");
    ippAddString(reply.get(), IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language", nullptr,
                 "en");
    ipp_attribute_t* database = nullptr;
    for (int i = 0; i < papers; ++i) {
        const IPPMessage media(ippNew());
        const auto text = [&media](ipp_tag_t type, const char* name, const QByteArray& value) {
            ippAddString(media.get(), IPP_TAG_ZERO, type, name, nullptr, value.constData());
        };
        const auto integer = [&media](const char* name, int value, ipp_tag_t type = IPP_TAG_INTEGER) {
            ippAddInteger(media.get(), IPP_TAG_ZERO, type, name, value);
        };
        const auto collection = [&media](const char* name, const std::function<void(ipp_t*)>& fill) {
            const IPPMessage members(ippNew());
            fill(members.get());
            ippAddCollection(media.get(), IPP_TAG_ZERO, name, members.get());
        };
        const QByteArray number = QByteArray::number(i);
        text(IPP_TAG_NAME, "media-key", "Paper " + number);
        text(IPP_TAG_TEXT, "media-description", "White A4, 80 g, number " + number);
        text(IPP_TAG_TEXT, "media-info", "Shelf " + QByteArray::number(i % 40) + ", ordered as " + number);
        text(IPP_TAG_KEYWORD, "media-color", i % 2 ? "white" : "blue");
        text(IPP_TAG_KEYWORD, "media-type", i % 3 ? "stationery" : "tab-stock");
        text(IPP_TAG_KEYWORD, "media-pre-printed", "blank");
        text(IPP_TAG_KEYWORD, "media-recycled", "none");
        integer("media-order-count", 1);
        integer("media-hole-count", 0);
        integer("media-weight-metric", 60 + i % 300);
        collection("media-size", [](ipp_t* size) {
            ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "x-dimension", 21000);
            ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "y-dimension", 29700);
        });
        text(IPP_TAG_KEYWORD, "media-front-coating", "none");
        text(IPP_TAG_KEYWORD, "media-back-coating", "glossy");
        text(IPP_TAG_KEYWORD, "media-source", "tray-" + QByteArray::number(i % 8));
        for (const char* margin :
             {"media-bottom-margin", "media-left-margin", "media-right-margin", "media-top-margin"})
            integer(margin, 423);
        integer("media-top-offset", 0);
        integer("media-left-offset", 0);
        text(IPP_TAG_KEYWORD, "media-grain", "y-direction");
        text(IPP_TAG_KEYWORD, "media-tooth", "smooth");
        integer("media-thickness", 100);
        text(IPP_TAG_KEYWORD, "media-size-name", "iso_a4_210x297mm");
        collection("media-source-properties", [](ipp_t* properties) {
            ippAddString(properties, IPP_TAG_ZERO, IPP_TAG_KEYWORD, "media-source-feed-direction", nullptr,
                         "short-edge-first");
            ippAddInteger(properties, IPP_TAG_ZERO, IPP_TAG_ENUM, "media-source-feed-orientation", 3);
        });
        if (database)
            ippSetCollection(reply.get(), &database, ippGetCount(database), media.get());
        else
            database = ippAddCollection(reply.get(), IPP_TAG_PRINTER, "media-col-database", media.get());
    }
    return IPPBytes(reply.get());
}

/// An IPP reply without papers that holds this many values: of attributes with as many values as they may
/// have, or each of its own, all with names and texts of their own.
inline QByteArray IPPReplyOfFields(int count, bool distinct = false,
                                   int valuesEach = kMostPrinterAttributeValues)
{
    QByteArray reply = QByteArray::fromHex("0200 0000 00000001") + char(IPP_TAG_PRINTER);
    const auto add = [&reply](const QByteArray& name, const QByteArray& value) {
        for (const QByteArray& part : {name, value}) {
            reply += char(part.size() >> 8);
            reply += char(part.size() & 0xFF);
            reply += part;
        }
    };
    for (int i = 0; i < count; ++i) {
        reply += char(IPP_TAG_KEYWORD);
        // Falling, so that libcups puts each among its shared strings before all others.
        const QByteArray number = QByteArray::number(99'999'999 - i);
        if (distinct)
            add("name-" + number, "value-" + number);
        else
            add(i % valuesEach == 0 ? "name" : "", "value");
    }
    return reply + char(IPP_TAG_END);
}

/// What libcups takes longest to read of a reply that is not refused: as many distinct names and texts as a
/// reply may hold, and then as many fields as it may hold.
inline QByteArray SlowestAcceptedIPPReply()
{
    // The first field of the rest adds a name and a text.
    constexpr int kDistinct = kMostPrinterReplyTexts / 2 - 1;
    return IPPReplyOfFields(kDistinct, /*distinct=*/true).chopped(1) +
           IPPReplyOfFields(kMostPrinterReplyFields - kDistinct).sliced(9);
}

/// Whether the bytes begin as a TLS handshake does, with its first record.
inline bool BeginsTLSHandshake(QByteArrayView bytes)
{
    return bytes.startsWith("\x16\x03");
}

/// The head of a handshake record of 16 KiB, and then its bytes one at a time: sent with a pause between two
/// pieces, a TLS handshake that goes on and on.
inline QByteArrayList DrawnOutTLSHandshake()
{
    return QByteArrayList{QByteArray::fromHex("16 0303 4000")} + QByteArrayList(100, QByteArray(1, 2));
}

/// Answers each request with the bytes it was last given and hangs up. Until it has any, it stays silent.
class ScriptedPrinter : public RefusingPrinter {
public:
    explicit ScriptedPrinter(std::optional<QByteArray> answer = {})
    {
        if (answer)
            answerWith(*answer);
        EXPECT_EQ(listen(socket_, SOMAXCONN), 0);
        server_ = std::jthread([this](const std::stop_token& stop) {
            while (waitForInput(socket_, stop)) {
                const int client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
                serve(client, stop);
                close(client);
            }
        });
    }

    void answerWith(const QByteArray& answer) { answerSlowly({answer}, {}); }
    /// Sends the pieces one after another, with a pause between two.
    void answerSlowly(const QByteArrayList& pieces, std::chrono::milliseconds pause)
    {
        const std::scoped_lock lock(mutex_);
        answer_ = pieces;
        pause_ = pause;
    }
    void offer(const QStringList& names) { answerWith(HTTPReply(IPPReply(names))); }

    QByteArrayList requests() const
    {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }
    QByteArray lastRequest() const
    {
        const std::scoped_lock lock(mutex_);
        return requests_.isEmpty() ? QByteArray() : requests_.constLast();
    }

private:
    static constexpr int kPollMs = 10;

    static bool waitForInput(int socket, const std::stop_token& stop)
    {
        pollfd input{socket, POLLIN};
        while (!stop.stop_requested() && poll(&input, 1, kPollMs) <= 0) {
        }
        return !stop.stop_requested();
    }

    /// Gives up when the printer is told to stop: a client that has hung up without reading leaves the
    /// connection open in the kernel for a minute, with no room for more.
    static bool SendAll(int client, QByteArrayView bytes, const std::stop_token& stop)
    {
        while (!bytes.isEmpty()) {
            pollfd output{client, POLLOUT};
            if (stop.stop_requested())
                return false;
            if (poll(&output, 1, kPollMs) <= 0)
                continue;
            const ssize_t sent = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno != EAGAIN)
                return false;
            bytes = bytes.sliced(std::max<ssize_t>(sent, 0));
        }
        return true;
    }

    void serve(int client, const std::stop_token& stop)
    {
        constexpr char kEndOfMessage = IPP_TAG_END;
        QByteArray request;
        for (char byte = 0; byte != kEndOfMessage; request += byte) {
            if (!waitForInput(client, stop) || recv(client, &byte, 1, 0) != 1)
                return;
        }
        std::unique_lock lock(mutex_);
        requests_ += request;
        while (!answer_ && !stop.stop_requested()) {
            lock.unlock();
            poll(nullptr, 0, kPollMs);
            lock.lock();
        }
        if (!answer_)
            return;
        const QByteArrayList pieces = *answer_;
        const std::chrono::milliseconds pause = pause_;
        lock.unlock();
        for (const QByteArray& piece : pieces) {
            if (&piece != &pieces.first() && !Delay(pause, stop))
                return;
            if (!SendAll(client, piece, stop))
                return;
        }
    }

    mutable std::mutex mutex_;
    std::optional<QByteArrayList> answer_;
    std::chrono::milliseconds pause_{};
    QByteArrayList requests_;
    std::jthread server_;
};

/// An instrumented build checks each of libcups's copies, which makes some of them twenty times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr double kInstrumentedSlowdown = 20;
#else
constexpr double kInstrumentedSlowdown = 1;
#endif

/// While it lives, a whole exchange with a printer may take only so long.
class ShorterPrinterExchange {
public:
    explicit ShorterPrinterExchange(std::chrono::milliseconds longest)
        : before_(gLongestPrinterExchange.exchange(longest))
    {}
    ShorterPrinterExchange(const ShorterPrinterExchange&) = delete;
    ShorterPrinterExchange& operator=(const ShorterPrinterExchange&) = delete;
    ~ShorterPrinterExchange() { gLongestPrinterExchange = before_; }

private:
    const std::chrono::milliseconds before_;
};

/// While it lives, the environment variable has this value.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const QString& value)
        : name_(name), before_(qEnvironmentVariable(name)), wasSet_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;
    ~ScopedEnvironmentVariable()
    {
        if (wasSet_)
            qputenv(name_, QFile::encodeName(before_));
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QString before_;
    bool wasSet_;
};

/// Starts a program that dies with the test.
inline void StartProgram(QProcess& process, const QString& program, const QStringList& arguments)
{
    const QString inSbin = QStandardPaths::findExecutable(program, {"/usr/sbin"});
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(inSbin.isEmpty() ? program : inSbin, arguments);
}

/// ippeveprinter, with the private system bus that it will not start without.
class RealPrinter : public RefusingPrinter {
public:
    /// `mediaDatabase` is the value of "media-col-database" in the syntax of its attribute files.
    explicit RealPrinter(const QByteArray& mediaDatabase)
    {
        const QString busAddress = "unix:path=" + folder_.filePath("bus");
        const QString busConfiguration = write("bus.conf", "<busconfig><listen>" + busAddress.toUtf8() +
                                                               R"(</listen><policy context="default">
                <allow send_destination="*"/><allow receive_sender="*"/></policy></busconfig>)");
        StartProgram(bus_, "dbus-daemon", {"--nofork", "--print-address", "--config-file", busConfiguration});
        EXPECT_TRUE(Eventually([this] { return bus_.canReadLine(); }));

        printer_.setEnvironment({"DBUS_SYSTEM_BUS_ADDRESS=" + busAddress, "HOME=" + folder_.path()});
        const QString papers =
            write("papers.conf", "ATTR collection media-col-database " + mediaDatabase + '\n');
        StartProgram(printer_, "ippeveprinter",
                     {"-n", "localhost", "-p", QString::number(port()), "-r", "off", "-d", folder_.path(),
                      "-a", papers, "Papers"});
        EXPECT_TRUE(Eventually([this] { return listens(); })) << printer_.readAllStandardError().data();
    }

    ~RealPrinter()
    {
        for (QProcess* process : {&printer_, &bus_}) {
            process->kill();
            process->waitForFinished();
        }
    }

private:
    QString write(const QString& name, const QByteArray& contents) const
    {
        EXPECT_FALSE(ReplaceFile(folder_.filePath(name), contents));
        return folder_.filePath(name);
    }

    QTemporaryDir folder_;
    QProcess bus_;
    QProcess printer_;
};

/// OpenSSL in front of a printer on another port, so that it speaks only TLS, with a certificate of its own
/// as printers have. A tap in front of that notes what crosses the wire.
class TLSFront : public RefusingPrinter {
public:
    explicit TLSFront(int printerPort)
    {
        const QString key = folder_.filePath("key.pem"), certificate = folder_.filePath("certificate.pem");
        QProcess maker;
        StartProgram(maker, "openssl",
                     {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                      "-subj", "/CN=localhost", "-days", "2", "-keyout", key, "-out", certificate});
        EXPECT_TRUE(maker.waitForFinished() && maker.exitCode() == 0) << maker.readAllStandardError().data();
        StartProgram(encryption_, "socat",
                     {Format("OPENSSL-LISTEN:%d,bind=127.0.0.1,reuseaddr,fork,cert=%@,key=%@,verify=0",
                             encryptionPort_.port(), certificate, key),
                      Format("TCP:127.0.0.1:%d", printerPort)});
        EXPECT_TRUE(Eventually([this] { return encryptionPort_.listens(); }))
            << encryption_.readAllStandardError().data();
        StartProgram(tap_, "socat",
                     {"-r", wire(), Format("TCP-LISTEN:%d,bind=127.0.0.1,reuseaddr,fork", port()),
                      Format("TCP:127.0.0.1:%d", encryptionPort_.port())});
        EXPECT_TRUE(Eventually([this] { return listens(); })) << tap_.readAllStandardError().data();
    }
    TLSFront(const TLSFront&) = delete;
    TLSFront& operator=(const TLSFront&) = delete;
    ~TLSFront()
    {
        for (QProcess* process : {&tap_, &encryption_}) {
            process->kill();
            process->waitForFinished();
        }
    }

    /// What has been sent to the printer, as it crossed the wire, once the tap has noted it all: the tap
    /// writes what it passes on in a process of its own, so the last bytes of a connection that has just
    /// closed, such as the goodbye of TLS, may come a moment after the client is done.
    QByteArray sent() const
    {
        constexpr auto kQuiet = std::chrono::milliseconds(500);
        QByteArray noted = ReadFile(wire(), kMebibyte).value_or("");
        for (QDeadlineTimer enough(std::chrono::seconds(10)); !enough.hasExpired();) {
            QTest::qWait(static_cast<int>(kQuiet.count()));
            QByteArray now = ReadFile(wire(), kMebibyte).value_or("");
            if (now == noted)
                break;
            noted = std::move(now);
        }
        return noted;
    }

private:
    QString wire() const { return folder_.filePath("wire"); }

    RefusingPrinter encryptionPort_;
    QTemporaryDir folder_;
    QProcess encryption_, tap_;
};

/// A real printer that speaks only TLS.
class TLSOnlyPrinter {
public:
    explicit TLSOnlyPrinter(const QByteArray& mediaDatabase)
        : printer_(mediaDatabase), front_(printer_.port())
    {}

    int port() const { return front_.port(); }
    QByteArray sent() const { return front_.sent(); }

private:
    RealPrinter printer_;
    TLSFront front_;
};

} // namespace corvane

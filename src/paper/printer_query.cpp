#include "paper/printer_query.h"

#include "paper/media_database.h"
#include "paper/socket_reading.h"
#include "platform/task.h"

#include <cups/cups.h>

#include <QDeadlineTimer>

#include <atomic>

namespace corvane {

namespace {

// Far beyond any real media database.
constexpr qsizetype kLargestReplyBytes = 32 << 20;

std::chrono::milliseconds Remaining(const QDeadlineTimer& deadline)
{
    return std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
}

struct ConnectionCloser {
    void operator()(http_t* connection) const { httpClose(connection); }
};
using Connection = std::unique_ptr<http_t, ConnectionCloser>;

/// What libcups asks, after each wait without a byte, while it makes a connection with encryption from the
/// first byte, before the socket can be watched: whether to go on. Its handshake waits ten seconds at a time
/// whatever it is told, so there a stop or the deadline takes effect within ten seconds of silence, and a
/// printer that sends a byte more often can draw the handshake out.
struct Patience {
    const std::stop_token& stop;
    const QDeadlineTimer& deadline;

    static int goOn(http_t*, void* context)
    {
        const auto& [stop, deadline] = *static_cast<const Patience*>(context);
        return !stop.stop_requested() && !deadline.hasExpired();
    }
};

/// Connects without encryption, or with encryption from the first byte (`HTTP_ENCRYPTION_ALWAYS`). The
/// upgrade that `HTTP_ENCRYPTION_REQUIRED` asks for is left to the caller, for a socket it can watch.
Connection Connect(const PrinterAddress& printer, http_encryption_t encryption, const std::stop_token& stop,
                   std::chrono::milliseconds patience, const QDeadlineTimer& deadline)
{
    const auto wait = std::min(patience, Remaining(deadline));
    if (wait <= std::chrono::milliseconds::zero())
        return nullptr;
    int cancel = 0;
    const std::stop_callback cancelOnStop(stop, [&cancel] { std::atomic_ref<int>{cancel}.store(1); });
    // Made unconnected first, so that the handshake of encryption from the first byte already asks Patience.
    Connection connection(
        httpConnect2(qUtf8Printable(printer.host), printer.port.value_or(ippPort()), nullptr, AF_UNSPEC,
                     encryption == HTTP_ENCRYPTION_ALWAYS ? encryption : HTTP_ENCRYPTION_IF_REQUESTED,
                     /*blocking=*/1, /*msec=*/0, &cancel));
    if (!connection)
        return nullptr;
    constexpr double kLookEverySeconds = 1;
    Patience meanwhile{stop, deadline};
    httpSetTimeout(connection.get(), kLookEverySeconds, Patience::goOn, &meanwhile);
    const bool connected = httpReconnect2(connection.get(), static_cast<int>(wait.count()), &cancel) == 0;
    httpSetTimeout(connection.get(), std::chrono::duration<double>(patience).count(), nullptr, nullptr);
    if (!connected)
        return nullptr;
    return connection;
}

/// While it lives, a stop, the deadline or too long a head of the reply shuts the connection's socket down,
/// which ends whatever call waits on it or keeps reading from it, however slowly or quickly the printer
/// sends.
class Interruption {
public:
    Interruption(http_t* connection, const std::stop_token& stop, const QDeadlineTimer& deadline)
        : socket_(dup(httpGetFd(connection))),
          onStop_(std::in_place, stop, [this] { shutdown(socket_, SHUT_RDWR); }),
          watch_(
              std::in_place, [this, deadline](const std::stop_token& ended) { watch(deadline, ended); },
              "printer timer")
    {}
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;
    ~Interruption()
    {
        watch_.reset();
        onStop_.reset();
        close(socket_);
    }

    /// False when the socket could not be taken: then nothing would end the exchange in time.
    bool watches() const { return socket_ >= 0; }

    /// From now on, the reply's body is read, whose size ReadBody() limits.
    void headReadWhole() { headReadWhole_ = true; }

private:
    void watch(const QDeadlineTimer& deadline, const std::stop_token& ended) const
    {
        // A printer's status line and header fields take some hundred bytes, and libcups reads a little of
        // the body along with them. libcups reads them all in one call, and joins repeated fields by copying
        // what it has, so only the socket can tell how much of them it has taken.
        constexpr std::uint64_t kLongestHead = 128 << 10;
        constexpr std::chrono::milliseconds kLookEvery{20};
        while (Delay(std::min(kLookEvery, Remaining(deadline)), ended)) {
            // Counted before asking whether the head is whole, so that no byte of the body counts as the
            // head's.
            const std::uint64_t read = BytesReadFromSocket(socket_).value_or(0);
            if (deadline.hasExpired() || (!headReadWhole_ && read > kLongestHead))
                break;
        }
        if (!ended.stop_requested())
            shutdown(socket_, SHUT_RDWR);
    }

    /// A duplicate, because libcups may close its own descriptor at any time.
    int socket_;
    std::atomic<bool> headReadWhole_ = false;
    std::optional<std::stop_callback<std::function<void()>>> onStop_;
    std::optional<Task> watch_;
};

IPPMessage MediaDatabaseRequest(const QString& host)
{
    IPPMessage request(ippNew());
    ippSetOperation(request.get(), IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippSetRequestId(request.get(), 1);
    const auto add = [&request](ipp_tag_t type, const char* name, const QString& value) {
        ippAddString(request.get(), IPP_TAG_OPERATION, type, name, nullptr, qUtf8Printable(value));
    };
    add(IPP_TAG_CHARSET, "attributes-charset", "utf-8");
    add(IPP_TAG_LANGUAGE, "attributes-natural-language", "en");
    add(IPP_TAG_URI, "printer-uri", "http://" + (host.contains(':') ? '[' + host + ']' : host));
    add(IPP_TAG_MIMETYPE, "document-format", "application/octet-stream");
    add(IPP_TAG_KEYWORD, "requested-attributes", "media-col-database");
    return request;
}

/// Not cupsDoFileRequest, which asks for passwords on the terminal, repeats a redirected request for ever and
/// reconnects where no stop can reach it.
http_status_t Post(http_t* connection, ipp_t* request)
{
    // This also fills in the field "Host".
    httpClearFields(connection);
    httpSetField(connection, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(connection, ippLength(request));
    if (httpPost(connection, "/") != 0 || ippWrite(connection, request) != IPP_STATE_DATA)
        return HTTP_STATUS_ERROR;
    http_status_t status = HTTP_STATUS_CONTINUE;
    while (status == HTTP_STATUS_CONTINUE)
        status = httpUpdate(connection);
    return status;
}

QByteArray ReadBody(http_t* connection, const QDeadlineTimer& deadline)
{
    QByteArray body;
    std::array<char, HTTP_MAX_BUFFER> buffer{};
    while (body.size() < kLargestReplyBytes && !deadline.hasExpired()) {
        const ssize_t count = httpRead2(connection, buffer.data(), buffer.size());
        if (count <= 0)
            break;
        body.append(buffer.data(), count);
    }
    return body;
}

IPPMessage Ask(const PrinterAddress& printer, http_encryption_t encryption, const std::stop_token& stop,
               std::chrono::milliseconds patience, const QDeadlineTimer& deadline)
{
    const Connection connection = Connect(printer, encryption, stop, patience, deadline);
    if (!connection) {
        if (!stop.stop_requested())
            Log(Format("Unable to connect to server: %@\n", cupsLastErrorString()));
        return nullptr;
    }
    QByteArray body;
    http_status_t status = HTTP_STATUS_ERROR;
    {
        Interruption interruption(connection.get(), stop, deadline);
        if (!interruption.watches())
            return nullptr;
        // The upgrade to encryption goes over the socket that is watched.
        if (encryption == HTTP_ENCRYPTION_REQUIRED && httpEncryption(connection.get(), encryption) != 0)
            return nullptr;
        status = Post(connection.get(), MediaDatabaseRequest(printer.host).get());
        interruption.headReadWhole();
        if (status == HTTP_STATUS_OK)
            body = ReadBody(connection.get(), deadline);
    }
    // Asked again once the first connection is given up, so that its watch ends with it.
    if (status == HTTP_STATUS_UPGRADE_REQUIRED && encryption == HTTP_ENCRYPTION_IF_REQUESTED)
        return Ask(printer, HTTP_ENCRYPTION_REQUIRED, stop, patience, deadline);
    if (status != HTTP_STATUS_OK)
        return nullptr;
    // A reply cut short by the deadline may still hold a whole message.
    return deadline.hasExpired() ? nullptr : ParseIPPMessage(body);
}

struct IPPSource {
    QByteArrayView rest;
    std::intptr_t stackAtStart;
};

std::intptr_t StackPosition()
{
    return reinterpret_cast<std::intptr_t>(__builtin_frame_address(0));
}

/// libcups calls itself for each collection inside a collection, without a limit, so a reply could make it
/// overflow the stack. Watching the stack is surer than foreseeing how libcups will take malformed bytes.
ssize_t ReadIPPBytes(void* context, ipp_uchar_t* buffer, size_t wanted)
{
    constexpr std::intptr_t kMostStackBytes = 64 << 10;
    auto& [rest, stackAtStart] = *static_cast<IPPSource*>(context);
    if (std::abs(StackPosition() - stackAtStart) > kMostStackBytes)
        return -1;
    const qsizetype count = std::min(rest.size(), static_cast<qsizetype>(wanted));
    std::copy_n(rest.data(), count, buffer);
    rest = rest.sliced(count);
    return count;
}

/// Reads a message field by field and keeps nothing, so that a reply over the limits is refused before
/// libcups spends minutes on it.
class IPPSizeCheck {
public:
    explicit IPPSizeCheck(QByteArrayView message) : rest_(message) {}

    /// False also when the bytes end inside the message or use a tag whose layout is unknown here.
    bool passes()
    {
        constexpr qsizetype kHeaderBytes = 8;
        constexpr std::uint8_t kFirstValueTag = 0x10;
        if (!skip(kHeaderBytes))
            return false;
        int fields = 0, papers = 0, depth = 0;
        while (fields <= kMostPrinterReplyFields && papers <= kMostPrinterPapers) {
            const std::optional<std::uint8_t> tag = byte();
            if (!tag || *tag == IPP_TAG_EXTENSION)
                return false;
            if (*tag == IPP_TAG_END)
                return true;
            // A group's tag stands alone. A value's tag is followed by its name and the value.
            if (*tag < kFirstValueTag)
                continue;
            if (!skipSized() || !skipSized())
                return false;
            ++fields;
            if (*tag == IPP_TAG_BEGIN_COLLECTION && depth++ == 0)
                ++papers;
            else if (*tag == IPP_TAG_END_COLLECTION && depth > 0)
                --depth;
        }
        return false;
    }

private:
    bool skip(qsizetype count)
    {
        if (rest_.size() < count)
            return false;
        rest_ = rest_.sliced(count);
        return true;
    }
    std::optional<std::uint8_t> byte()
    {
        if (rest_.isEmpty())
            return std::nullopt;
        const auto value = static_cast<std::uint8_t>(rest_.front());
        rest_ = rest_.sliced(1);
        return value;
    }
    /// Two bytes of length, most significant first, and as many bytes.
    bool skipSized()
    {
        const auto high = byte(), low = byte();
        return high && low && skip(*high << 8 | *low);
    }

    QByteArrayView rest_;
};

} // namespace

OSStatus RetrievePrinterStockLibrary(const PrinterAddress& printer, std::vector<Stock>& stocks,
                                     const std::stop_token& stop, std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(gLongestPrinterExchange.load());
    const IPPMessage reply = Ask(printer, cupsEncryption(), stop, patience, deadline);
    auto reported = reply ? StocksFromPrinterReply(reply.get()) : std::nullopt;
    if (!reported)
        return kPrinterConnectionErr;
    stocks = std::move(*reported);
    return noErr;
}

IPPMessage ParseIPPMessage(QByteArrayView bytes)
{
    if (!IPPSizeCheck(bytes).passes())
        return nullptr;
    IPPSource source{bytes, StackPosition()};
    IPPMessage message(ippNew());
    if (ippReadIO(&source, ReadIPPBytes, /*blocking=*/1, nullptr, message.get()) != IPP_STATE_DATA)
        return nullptr;
    return message;
}

} // namespace corvane

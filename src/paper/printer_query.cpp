#include "paper/printer_query.h"

#include "paper/media_database.h"
#include "paper/socket_reading.h"
#include "platform/files.h"
#include "platform/task.h"

#include <cups/cups.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QSet>

#include <atomic>

#include <sys/stat.h>

// libcups's own handshake, which it exports. It offers encryption from the first byte only as part of making
// the connection, where no watch can reach the socket yet and the handshake goes on for as long as the
// printer sends a byte now and then.
extern "C" int _httpTLSStart(http_t* connection);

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

/// Connects without encryption, which Encrypt() then adds where it is asked for, over a socket that can be
/// watched.
Connection Connect(const PrinterAddress& printer, const std::stop_token& stop,
                   std::chrono::milliseconds patience, const QDeadlineTimer& deadline)
{
    const auto wait = std::min(patience, Remaining(deadline));
    if (wait <= std::chrono::milliseconds::zero())
        return nullptr;
    int cancel = 0;
    const std::stop_callback cancelOnStop(stop, [&cancel] { std::atomic_ref<int>{cancel}.store(1); });
    Connection connection(httpConnect2(qUtf8Printable(printer.host), printer.port.value_or(ippPort()),
                                       nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, /*blocking=*/1,
                                       static_cast<int>(wait.count()), &cancel));
    if (connection)
        httpSetTimeout(connection.get(), std::chrono::duration<double>(patience).count(), nullptr, nullptr);
    return connection;
}

/// Adds the encryption that is asked for to a connection made without it: from the first byte, or by the
/// upgrade that HTTP_ENCRYPTION_REQUIRED asks for. Either way libcups takes the printer's certificate as it
/// comes, whoever signed it, as printers sign their own: the request carries no secret, and the encryption
/// keeps it and the reply from those who only listen.
bool Encrypt(http_t* connection, http_encryption_t encryption)
{
    switch (encryption) {
    case HTTP_ENCRYPTION_ALWAYS:
        return _httpTLSStart(connection) == 0;
    case HTTP_ENCRYPTION_REQUIRED:
        return httpEncryption(connection, encryption) == 0;
    default:
        return true;
    }
}

/// While it lives, a stop, the deadline or too long a handshake and head of the reply shuts the connection's
/// socket down, which ends whatever call waits on it or keeps reading from it, however slowly or quickly the
/// printer sends.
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
        // A printer's TLS handshake takes a few kilobytes with its certificates, its status line and header
        // fields some hundred bytes, and libcups reads a little of the body along with them. libcups reads
        // them all in one call, and joins repeated fields by copying what it has, so only the socket can tell
        // how much of them it has taken.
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

/// What libcups reads when a thread first asks it for its settings, or for the text of an error: the
/// system's client settings and the user's, and a message catalogue; and the aliases that the resolver reads
/// for a name without a dot. They are opened without a check, so a pipe in their place would keep the worker
/// waiting, and a device such as /dev/zero reading, for ever.
QStringList FilesReadFirst()
{
    // Named by their bytes, as libcups names them.
    const auto variable = [](const char* name, const char* otherwise = "") {
        const QByteArray value = qgetenv(name);
        return PathFromBytes(value.isEmpty() ? QByteArray(otherwise) : value);
    };
    QStringList files{variable("CUPS_SERVERROOT", "/etc/cups") + "/client.conf"};
    for (const QString& home : {variable("HOME"), QDir::homePath()}) {
        if (!home.isEmpty())
            files += home + "/.cups/client.conf";
    }
    const QString catalogues = variable("LOCALEDIR", "/usr/share/cups/locale");
    for (const QString& language : FolderEntries(catalogues)) {
        if (KindOfFile(catalogues + '/' + language) == FileKind::Folder)
            files += Format("%@/%@/cups_%@.po", catalogues, language, language);
    }
    if (const QString aliases = variable("HOSTALIASES"); !aliases.isEmpty())
        files += aliases;
    return files;
}

/// Whether the file is the null device, which ends at once: a user may link a settings file there to do
/// without it.
bool IsNullDevice(const struct stat& status)
{
    struct stat null {};
    return S_ISCHR(status.st_mode) && stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           status.st_rdev == null.st_rdev;
}

/// The first of them that is there but no regular file of a sane size, nor the null device.
std::optional<QString> UnreadableFileReadFirst()
{
    for (const QString& file : FilesReadFirst()) {
        struct stat status {};
        if (stat(PathBytes(file).constData(), &status) == 0 && !IsNullDevice(status) &&
            (!S_ISREG(status.st_mode) || status.st_size > kLargestFileReadFirstBytes))
            return file;
    }
    return std::nullopt;
}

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

/// A printer sends its reply in pieces of some kilobytes, or at worst one for each field. libcups takes about
/// a microsecond for each piece, however small, so a reply in smaller pieces is read no further than this
/// many.
constexpr int kMostBodyPieces = 2 * kMostPrinterReplyFields;

struct Body {
    QByteArray bytes;
    /// The printer had more to send than is read.
    bool cutShort = false;
};

/// A printer that sends a few bytes at a time would wake the reader for each of them, at some microseconds a
/// time. A printer that sends quickly seldom leaves the reader waiting for more, a few hundred times for the
/// largest reply; beyond that, what it sends is left to gather while little of it waits.
class Gathering {
public:
    explicit Gathering(http_t* connection) : connection_(connection) {}

    void wait(const std::stop_token& stop)
    {
        constexpr std::uint64_t kEnoughBytes = 4 << 10;
        constexpr int kMostWaits = 1'000;
        constexpr std::chrono::milliseconds kGatherFor{10};
        if (httpGetReady(connection_) == 0 &&
            BytesWaitingOnSocket(httpGetFd(connection_)).value_or(0) < kEnoughBytes && ++waits_ > kMostWaits)
            Delay(kGatherFor, stop);
    }

private:
    http_t* connection_;
    int waits_ = 0;
};

Body ReadBody(http_t* connection, const std::stop_token& stop, const QDeadlineTimer& deadline)
{
    Body body;
    std::array<char, HTTP_MAX_BUFFER> buffer{};
    Gathering gathering(connection);
    for (int pieces = 0; !deadline.hasExpired(); ++pieces) {
        if (body.bytes.size() >= kLargestReplyBytes || pieces == kMostBodyPieces) {
            body.cutShort = true;
            break;
        }
        gathering.wait(stop);
        const ssize_t count = httpRead2(connection, buffer.data(), buffer.size());
        if (count <= 0)
            break;
        body.bytes.append(buffer.data(), count);
    }
    return body;
}

IPPMessage Ask(const PrinterAddress& printer, http_encryption_t encryption, const std::stop_token& stop,
               std::chrono::milliseconds patience, const QDeadlineTimer& deadline, bool& morePapers)
{
    const Connection connection = Connect(printer, stop, patience, deadline);
    if (!connection) {
        if (!stop.stop_requested())
            Log(Format("Unable to connect to server: %@\n", cupsLastErrorString()));
        return nullptr;
    }
    Body body;
    http_status_t status = HTTP_STATUS_ERROR;
    {
        Interruption interruption(connection.get(), stop, deadline);
        if (!interruption.watches())
            return nullptr;
        // The handshake goes over the socket that is watched, so the deadline and a stop end it too.
        if (!Encrypt(connection.get(), encryption)) {
            if (!stop.stop_requested())
                Log(Format("Unable to encrypt the connection: %@\n", cupsLastErrorString()));
            return nullptr;
        }
        status = Post(connection.get(), MediaDatabaseRequest(printer.host).get());
        interruption.headReadWhole();
        if (status == HTTP_STATUS_OK)
            body = ReadBody(connection.get(), stop, deadline);
    }
    // Asked again once the first connection is given up, so that its watch ends with it.
    if (status == HTTP_STATUS_UPGRADE_REQUIRED && encryption == HTTP_ENCRYPTION_IF_REQUESTED)
        return Ask(printer, HTTP_ENCRYPTION_REQUIRED, stop, patience, deadline, morePapers);
    if (status != HTTP_STATUS_OK)
        return nullptr;
    // A reply cut short by the deadline may still hold a whole message.
    return deadline.hasExpired() ? nullptr : ParseIPPMessage(body.bytes, &morePapers, !body.cutShort);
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

/// Where a reply is cut.
struct Extent {
    /// Of the bytes, those that are read; when they are not all, the end tag follows them.
    qsizetype kept = 0;
    bool morePapers = false;
};

/// Reads a message field by field and keeps nothing, so that libcups is given no more of a reply than it
/// reads and frees in about a second. The time it takes grows with the number of fields, and with the square
/// of the number of distinct names and texts among them. A media database repeats its names and most of its
/// values: a paper with every member that printers commonly send takes some sixty fields, three of them
/// texts of its own, such as its name and description.
class IPPExtent {
public:
    IPPExtent(QByteArrayView message, bool whole) : message_(message), rest_(message), whole_(whole) {}

    /// Nothing when the bytes are no message or hold more than a media database could outside its papers,
    /// or use a tag whose layout is unknown here. Of a message with more papers than the limits allow, the
    /// papers before the first beyond them are kept, as are those of a message that the bytes only begin.
    std::optional<Extent> measure()
    {
        constexpr qsizetype kHeaderBytes = 8;
        constexpr std::uint8_t kFirstValueTag = 0x10;
        if (!skip(kHeaderBytes))
            return std::nullopt;
        while (true) {
            const qsizetype at = rest_.data() - message_.data();
            const std::optional<std::uint8_t> tag = byte();
            if (!tag)
                return endedEarly(at);
            if (*tag == IPP_TAG_EXTENSION)
                return std::nullopt;
            if (*tag == IPP_TAG_END)
                return Extent{cut_.value_or(message_.size()), cut_.has_value()};
            // A group's tag stands alone. A value's tag is followed by its name and the value.
            if (*tag < kFirstValueTag)
                continue;
            const auto name = sized(), value = sized();
            if (!name || !value)
                return endedEarly(at);
            if (!count(at, *tag, *name, *value))
                return std::nullopt;
        }
    }

private:
    /// The values that libcups keeps among its shared strings.
    static bool IsText(std::uint8_t tag)
    {
        return tag == IPP_TAG_TEXTLANG || tag == IPP_TAG_NAMELANG || tag >= IPP_TAG_TEXT;
    }

    /// False for a field beyond the limits outside any paper.
    bool count(qsizetype at, std::uint8_t tag, QByteArrayView name, QByteArrayView value)
    {
        const bool paperBegins = depth_ == 0 && tag == IPP_TAG_BEGIN_COLLECTION;
        if (paperBegins) {
            if (!cut_ && papers_ == kMostPrinterPapers)
                cut_ = at;
            paperStart_ = at;
            ++papers_;
        }
        // A member's name stands before its first value, and each further value of an attribute has no name.
        if (tag == IPP_TAG_MEMBERNAME)
            values_ = 0;
        else if (tag != IPP_TAG_END_COLLECTION)
            values_ = name.isEmpty() ? values_ + 1 : 1;
        if (!cut_) {
            ++fields_;
            if (!name.isEmpty())
                texts_.insert(name);
            if (IsText(tag))
                texts_.insert(value);
            if (fields_ > kMostPrinterReplyFields || texts_.size() > kMostPrinterReplyTexts ||
                (values_ > kMostPrinterAttributeValues && !paperBegins)) {
                if (depth_ == 0 && !paperBegins)
                    return false;
                cut_ = paperStart_;
            }
        }
        if (tag == IPP_TAG_BEGIN_COLLECTION)
            ++depth_;
        else if (tag == IPP_TAG_END_COLLECTION && depth_ > 0)
            --depth_;
        return true;
    }

    /// For the field or tag that begins at `at` and ends after the bytes.
    std::optional<Extent> endedEarly(qsizetype at) const
    {
        if (whole_)
            return std::nullopt;
        return Extent{cut_.value_or(depth_ > 0 ? paperStart_ : at), true};
    }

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
    std::optional<QByteArrayView> sized()
    {
        const auto high = byte(), low = byte();
        const qsizetype length = high && low ? *high << 8 | *low : 0;
        if (!high || !low || rest_.size() < length)
            return std::nullopt;
        const QByteArrayView bytes = rest_.first(length);
        rest_ = rest_.sliced(length);
        return bytes;
    }

    QByteArrayView message_, rest_;
    bool whole_;
    QSet<QByteArrayView> texts_;
    int fields_ = 0, papers_ = 0, depth_ = 0, values_ = 0;
    qsizetype paperStart_ = 0;
    /// Where the papers beyond the limits begin.
    std::optional<qsizetype> cut_;
};

} // namespace

OSStatus RetrievePrinterStockLibrary(const PrinterAddress& printer, std::vector<Stock>& stocks,
                                     const std::stop_token& stop, std::chrono::milliseconds patience,
                                     PrinterQueryReport* report)
{
    if (printer.host.isEmpty())
        return kPrinterAddressErr;
    // Checked each time, since the files may change; what libcups reads in the moment after is beyond reach.
    if (const auto file = UnreadableFileReadFirst()) {
        Log(Format("Unable to read the settings to reach the printer: %@ is no regular file of a sane size\n",
                   DisplayPath(*file)));
        if (report)
            report->unreadableFile = *file;
        return kPrinterSettingsErr;
    }
    const QDeadlineTimer deadline(gLongestPrinterExchange.load());
    bool morePapers = false;
    // A printer whose URI asks for encryption gets it from the first byte, whatever the CUPS settings say, so
    // that nothing of the exchange crosses in the clear.
    const IPPMessage reply = Ask(printer, printer.encrypted ? HTTP_ENCRYPTION_ALWAYS : cupsEncryption(), stop,
                                 patience, deadline, morePapers);
    auto reported = reply ? StocksFromPrinterReply(reply.get()) : std::nullopt;
    if (!reported)
        return kPrinterConnectionErr;
    stocks = std::move(*reported);
    if (report)
        report->morePapers = morePapers;
    return noErr;
}

IPPMessage ParseIPPMessage(QByteArrayView bytes, bool* morePapers, bool whole)
{
    const auto extent = IPPExtent(bytes, whole).measure();
    if (!extent)
        return nullptr;
    QByteArray cut;
    if (extent->kept < bytes.size()) {
        cut = bytes.first(extent->kept).toByteArray() + char(IPP_TAG_END);
        bytes = cut;
    }
    if (morePapers)
        *morePapers = extent->morePapers;
    IPPSource source{bytes, StackPosition()};
    IPPMessage message(ippNew());
    if (ippReadIO(&source, ReadIPPBytes, /*blocking=*/1, nullptr, message.get()) != IPP_STATE_DATA)
        return nullptr;
    return message;
}

} // namespace corvane

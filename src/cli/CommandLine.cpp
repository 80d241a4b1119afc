#include "CommandLine.h"

#include "CliTexts.h"
#include "IsotopeLines.h"
#include "engine/Amounts.h"
#include "engine/IsotopePattern.h"
#include "engine/basTestChem.h"
#include "platform/CommandLineText.h"

#include <tessaro_version.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace tessaro {
namespace {

// Longest line read as a formula, in characters once decoded; the rest of a longer line is
// skipped. A character takes at most four bytes of UTF-8, which bounds the bytes kept as well.
constexpr std::size_t MaxLineCharacters = basTestChem::MaxFormulaLength;
constexpr std::size_t MaxLineBytes = 4 * MaxLineCharacters;

constexpr std::size_t BufferSize = 64 * 1024;

// The UTF-8 byte-order mark that some editors write at the start of a file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool StartsCharacter(char c) noexcept {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

/// Buffered output to a file descriptor; every write is checked, and after the first failure
/// nothing more is written.
class Output {
public:
    explicit Output(int fd) : fd_(fd) { buffer_.reserve(BufferSize); }

    bool Failed() const noexcept { return error_ != 0; }
    int Error() const noexcept { return error_; }

    void Write(std::string_view text) {
        if (buffer_.size() + text.size() > BufferSize)
            Flush();
        buffer_ += text;
    }
    void Write(char c) {
        if (buffer_.size() >= BufferSize)
            Flush();
        buffer_ += c;
    }

    /// The buffer itself, for text appended in place; a full one is sent first. Text appended
    /// beyond BufferSize is sent with the next write.
    std::string& Appendable() {
        if (buffer_.size() >= BufferSize)
            Flush();
        return buffer_;
    }

    /// Room for at most room characters written in place; Commit says where they ended.
    char* Reserve(std::size_t room) {
        if (buffer_.size() + room > BufferSize)
            Flush();
        const std::size_t start = buffer_.size();
        buffer_.resize(start + room);
        return buffer_.data() + start;
    }
    void Commit(const char* end) { buffer_.resize(static_cast<std::size_t>(end - buffer_.data())); }

    /// Sends everything buffered; false once any write has failed.
    bool Flush() {
        std::size_t sent = 0;
        while (error_ == 0 && sent < buffer_.size()) {
            const ssize_t n = ::write(fd_, buffer_.data() + sent, buffer_.size() - sent);
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            else if (n < 0 && errno == EINTR)
                continue;
            else
                error_ = n < 0 ? errno : EIO;
        }
        buffer_.clear();
        return error_ == 0;
    }

private:
    int fd_;
    int error_ = 0;
    std::string buffer_;
};

// Writes one message line; the text of CliTextIn with its placeholders filled.
void Complain(int errFd, std::string_view text, std::initializer_list<std::string_view> values) {
    const std::string message = Filled(text, values) + '\n';
    // Standard error is the last resort: a failure to write there cannot be reported anywhere.
    [[maybe_unused]] const ssize_t ignored = ::write(errFd, message.data(), message.size());
}

// A fault in the options: the message, then the usage text.
void ComplainWithUsage(int errFd, std::string_view text, std::string_view value,
                       std::string_view language) {
    Complain(errFd, text, {value});
    const std::string_view usage = CliTextIn(CliText::Usage, language);
    [[maybe_unused]] const ssize_t ignored = ::write(errFd, usage.data(), usage.size());
}

struct Options {
    bool explain = false;
    bool composition = false;
    std::vector<basTestChem::Amount> amounts; // one column each after a mass, in the order given
    basTestChem::WeightSet weights = basTestChem::WeightSet::Classic;
    bool isotopes = false; // --isotopes, or implied by --threshold or --fine
    basTestChem::PatternOptions pattern;
    std::string separator;
};

// The percentage of --threshold: above 0, at most 100, written like the numbers of --grams.
std::optional<double> ReadThreshold(std::string_view text, std::string_view separator) {
    const std::optional<double> value = basTestChem::ReadAmount(text, separator);
    if (!value || !(*value > 0.0 && *value <= 100.0))
        return std::nullopt;
    return value;
}

// The table named by the value of --weights; false for a name it does not know.
bool ReadWeightSet(std::string_view name, basTestChem::WeightSet& set) {
    if (name == "classic")
        set = basTestChem::WeightSet::Classic;
    else if (name == "standard")
        set = basTestChem::WeightSet::Standard;
    else
        return false;
    return true;
}

// The help's list of the elements whose weights differ between the tables: symbol, classic and
// standard weight, three elements a line.
std::string DifferingWeightsText(std::string_view separator) {
    constexpr std::size_t PerLine = 3;
    const auto padded = [](std::string text, std::size_t width) {
        return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
    };
    std::string text;
    std::size_t column = 0;
    for (const basTestChem::WeightDifference& element : basTestChem::DifferingWeights()) {
        text += column == 0 ? "  " : "    ";
        text += element.symbol;
        text += padded(basTestChem::FormatMass(element.classic, separator),
                       9 - std::string_view(element.symbol).size());
        text += padded(basTestChem::FormatMass(element.standard, separator), 8);
        if (++column == PerLine) {
            text += '\n';
            column = 0;
        }
    }
    if (column != 0)
        text += '\n';
    return text;
}

/// Room kept from one line to the next, so that answering a line allocates nothing.
struct Scratch {
    basTestChem::Analysis analysis;
    std::string text; // the answer to one line, written out in one piece
};

/// Writes the result line of one formula, its composition and its isotope pattern when asked, in
/// that order; true when it could be read (or was empty). An over-long line is an input error
/// without being evaluated.
bool WriteResult(std::string_view line, bool overlong, const Options& options, Scratch& scratch,
                 Output& out) {
    std::string converted;
    std::string_view formula = line;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            converted = basTestChem::PlainFormula(line);
            formula = converted;
            break;
        }
    }
    if (!overlong && formula.empty()) {
        out.Write('\n');
        return true;
    }
    // One evaluation gives the mass, the reason of a failure and, with --composition, the
    // element lines.
    basTestChem::Analysis& analysis = scratch.analysis;
    analysis.shares.clear();
    if (overlong)
        analysis.evaluation = {0.0f, basTestChem::Failure::TooLong,
                               basTestChem::MaxFormulaLength + 1};
    else if (options.composition)
        basTestChem::Analyse(formula, options.weights, analysis);
    else
        analysis.evaluation = basTestChem::Evaluate(formula, options.weights);
    const basTestChem::Evaluation& evaluation = analysis.evaluation;
    const bool failed = evaluation.failure != basTestChem::Failure::None;
    // The mass is written in place; what follows it on the line is put together first.
    char* const room = out.Reserve(basTestChem::NumberRoom + options.separator.size());
    out.Commit(basTestChem::WriteMassText(room, evaluation.weight, options.separator));
    std::string& text = scratch.text;
    text.clear();
    if (options.explain && failed) {
        text += '\t';
        text += basTestChem::ReasonText(formula, evaluation);
    }
    if (!failed) {
        for (const basTestChem::Amount& amount : options.amounts) {
            text += '\t';
            text += basTestChem::AmountText(amount, evaluation.weight, options.separator);
        }
    }
    text += '\n';
    out.Write(text);
    if (options.composition && !failed)
        basTestChem::AppendCompositionText(out.Appendable(), analysis.shares, options.separator);
    // The pattern is built from isotope masses, whatever table gave the mass line.
    if (options.isotopes && !failed)
        out.Write(IsotopeLines(basTestChem::Pattern(formula, options.pattern), options.separator));
    return !failed;
}

/// Reads lines from a file descriptor in pieces of at most BufferSize bytes and keeps at most
/// MaxLineBytes of a line. CR, LF and CR LF each end a line. A byte-order mark that opens the
/// input is not part of the first line.
class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd), buffer_(BufferSize, '\0') {}

    /// Calls onLine(text, overlong) for each line; before each read that may wait, flushes out.
    /// Gives the errno of a read error, 0 at the end of the input or when out failed.
    template <typename OnLine> int ForEachLine(Output& out, OnLine onLine) {
        for (;;) {
            if (!out.Flush())
                return 0;
            const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            if (n == 0)
                break;
            const char* p = buffer_.data();
            const char* const end = p + n;
            p = SkipByteOrderMark(p, end);
            if (p == end)
                continue;
            if (afterCr_ && *p == '\n')
                ++p;
            afterCr_ = false;
            while (p < end) {
                const char* q = p;
                while (q < end && *q != '\n' && *q != '\r')
                    ++q;
                if (q == end) {
                    Keep(p, q);
                    break;
                }
                if (pending_.empty() && !overlong_ && !started_) {
                    const auto bytes = static_cast<std::size_t>(q - p);
                    onLine(std::string_view(p, bytes), TooLong(p, q));
                } else {
                    Keep(p, q);
                    onLine(std::string_view(pending_), overlong_);
                }
                Reset();
                if (out.Failed())
                    return 0;
                p = q + 1;
                if (*q == '\r') {
                    if (p == end)
                        afterCr_ = true;
                    else if (*p == '\n')
                        ++p;
                }
            }
        }
        KeepUnfinishedMark();
        if (started_) {
            onLine(std::string_view(pending_), overlong_);
            Reset();
        }
        return 0;
    }

private:
    static bool TooLong(const char* p, const char* q) noexcept {
        const auto bytes = static_cast<std::size_t>(q - p);
        if (bytes <= MaxLineCharacters)
            return false;
        if (bytes > MaxLineBytes)
            return true;
        std::size_t characters = 0;
        for (; p < q; ++p)
            characters += StartsCharacter(*p);
        return characters > MaxLineCharacters;
    }

    // Steps over the bytes of a byte-order mark at the start of the input, which may arrive in
    // several reads; bytes that begin like one but go on otherwise are text.
    const char* SkipByteOrderMark(const char* p, const char* end) {
        if (markChecked_)
            return p;
        while (p < end && markBytes_ < ByteOrderMark.size() && *p == ByteOrderMark[markBytes_]) {
            ++markBytes_;
            ++p;
        }
        if (markBytes_ == ByteOrderMark.size()) {
            markChecked_ = true;
        } else if (p < end) {
            KeepUnfinishedMark();
        }
        return p;
    }

    // The start of a mark that the input did not complete is the start of the first line.
    void KeepUnfinishedMark() {
        if (markChecked_)
            return;
        markChecked_ = true;
        if (markBytes_ > 0)
            Keep(ByteOrderMark.data(), ByteOrderMark.data() + markBytes_);
    }

    // Keeps a piece of an unfinished line, or only notes that the line is too long.
    void Keep(const char* first, const char* last) {
        started_ = true;
        if (overlong_)
            return;
        for (const char* c = first; c < last; ++c)
            characters_ += StartsCharacter(*c);
        const auto bytes = pending_.size() + static_cast<std::size_t>(last - first);
        if (characters_ > MaxLineCharacters || bytes > MaxLineBytes) {
            overlong_ = true;
            std::string().swap(pending_);
            return;
        }
        pending_.append(first, last);
    }

    void Reset() {
        pending_.clear();
        characters_ = 0;
        overlong_ = false;
        started_ = false;
    }

    int fd_;
    std::string buffer_;
    std::string pending_; // the start of a line that continues past the buffer
    std::size_t characters_ = 0;
    bool overlong_ = false; // the pending line is longer than the limit; its rest is skipped
    bool started_ = false;  // a line has begun (possibly empty so far)
    bool afterCr_ = false;  // the last buffer ended with a CR: an LF first in the next is its pair
    std::size_t markBytes_ = 0; // bytes of a byte-order mark read so far at the input's start
    bool markChecked_ = false;  // the input's start is known to hold a whole mark or none
};

} // namespace

std::string LocaleDecimalSeparator() {
    const lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        *conventions->decimal_point == '\0')
        return ".";
    return conventions->decimal_point;
}

int RunCommandLine(const std::vector<std::string>& args, int inFd, int outFd, int errFd,
                   std::string_view language) {
    Options options;
    std::vector<std::string> formulas;
    bool optionsEnded = false;
    Output out(outFd);
    const auto finish = [&](int code) {
        if (!out.Flush()) {
            Complain(errFd, CliTextIn(CliText::CannotWriteOutput, language),
                     {std::strerror(out.Error())});
            return int{ExitOutputError};
        }
        return code;
    };
    options.separator = LocaleDecimalSeparator();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string_view name = std::string_view(arg).substr(0, arg.find('='));
        // "--grams G" or "--grams=G", and the same for --moles and --threshold: the number is
        // the next argument, even one that begins with "-".
        const auto numberOf = [&]() -> std::string_view {
            if (name.size() < arg.size())
                return std::string_view(arg).substr(name.size() + 1);
            if (i + 1 < args.size())
                return args[++i];
            return {};
        };
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            formulas.push_back(arg);
        } else if (name == "--grams" || name == "--moles") {
            const std::string_view number = numberOf();
            const std::optional<double> value = basTestChem::ReadAmount(number, options.separator);
            if (!value) {
                if (number.empty())
                    Complain(errFd, CliTextIn(CliText::AmountMissing, language), {name});
                else
                    Complain(errFd, CliTextIn(CliText::AmountUnreadable, language),
                             {name, basTestChem::FormatNumber(basTestChem::MaxAmount), number});
                return ExitUsage;
            }
            options.amounts.push_back({name == "--grams" ? basTestChem::Amount::Unit::Grams
                                                         : basTestChem::Amount::Unit::Moles,
                                       *value});
        } else if (name == "--threshold") {
            const std::string_view number = numberOf();
            const std::optional<double> value = ReadThreshold(number, options.separator);
            if (!value) {
                if (number.empty())
                    Complain(errFd, CliTextIn(CliText::AmountMissing, language), {name});
                else
                    Complain(errFd, CliTextIn(CliText::ThresholdUnreadable, language), {number});
                return ExitUsage;
            }
            options.pattern.threshold = *value;
            options.isotopes = true;
        } else if (arg == "--isotopes") {
            options.isotopes = true;
        } else if (arg == "--fine") {
            options.pattern.fine = true;
            options.isotopes = true;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--explain") {
            options.explain = true;
        } else if (arg == "--composition") {
            options.composition = true;
        } else if (arg == "--weights" || arg.starts_with("--weights=")) {
            const std::size_t equals = arg.find('=');
            const std::string_view name = equals == std::string::npos
                                              ? std::string_view()
                                              : std::string_view(arg).substr(equals + 1);
            if (!ReadWeightSet(name, options.weights)) {
                ComplainWithUsage(errFd, CliTextIn(CliText::UnknownWeights, language), name,
                                  language);
                return ExitUsage;
            }
        } else if (arg == "--help" || arg == "-h") {
            out.Write(CliTextIn(CliText::Usage, language));
            out.Write(Filled(CliTextIn(CliText::WeightTables, language),
                             {DifferingWeightsText(LocaleDecimalSeparator())}));
            return finish(ExitAllRead);
        } else if (arg == "--version" || arg == "-V") {
            out.Write("tessaro-mw ");
            out.Write(VersionText);
            out.Write('\n');
            return finish(ExitAllRead);
        } else {
            ComplainWithUsage(errFd, CliTextIn(CliText::UnknownOption, language), arg, language);
            return ExitUsage;
        }
    }

    bool allRead = true;
    Scratch scratch;
    if (!formulas.empty()) {
        for (const std::string& formula : formulas) {
            allRead = WriteResult(formula, false, options, scratch, out) && allRead;
            if (out.Failed())
                break;
        }
        return finish(allRead ? ExitAllRead : ExitInputError);
    }
    // Lines already waiting are answered together; before waiting for more, every answer so far
    // is written out, so the program works in a pipe and as a co-process alike.
    LineReader reader(inFd);
    const int readError = reader.ForEachLine(out, [&](std::string_view line, bool overlong) {
        allRead = WriteResult(line, overlong, options, scratch, out) && allRead;
    });
    const int code = finish(allRead ? ExitAllRead : ExitInputError);
    if (code == ExitOutputError)
        return code;
    if (readError != 0) {
        Complain(errFd, CliTextIn(CliText::CannotReadInput, language), {std::strerror(readError)});
        return ExitReadError;
    }
    return code;
}

} // namespace tessaro

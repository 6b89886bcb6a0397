/*
 * Runs the info command. Each FILE is loaded either as MP3 through TAudioInfo or, by its
 * extension, through the reader of another format. What was found is written as text for people or
 * as one JSON object per line. JSON is built as strings by small helpers (Object, Number, Boolean,
 * Hex), with keys in a fixed order. With --legacy-encoding auto, the code page is judged once per
 * folder from up to kJudgedFiles of its .mp3 files and cached by folder path; a named code page
 * applies to every file. A file that cannot be read gives an error and status 1, and the remaining
 * files are still processed.
 */
#include "audio/AudioInfo.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "formats/FormatReader.h"
#include "naming/CodePage.h"
#include "naming/CodePageJudge.h"
#include "naming/UnicodeNames.h"
#include "platform/JsonText.h"
#include "renamer/WalkAhead.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

namespace sonvira::cli {

namespace {

// The values of info's own --format, text or json; these are separate from run's table and json
// RowFormat.
enum class Format { Text, Json };

struct InfoOptions {
    Format OutputFormat = Format::Text;
    std::vector<std::string> Files;
    std::string LegacyEncoding; // as --legacy-encoding gave it; empty without
};

Format ParseFormat(const std::string& value)
{
    if (value == "text")
        return Format::Text;
    if (value == "json")
        return Format::Json;
    throw UsageError("unknown format '" + value + "' (text or json)");
}

InfoOptions ParseOptions(const std::vector<std::string>& args)
{
    InfoOptions options;
    // The callbacks write into options by reference while ParseCommandLine runs, so a repeated
    // --format leaves its last value. info needs at least one FILE and accepts any number of them.
    const TCommandSyntax syntax{
        "info",
        {
            Valued("--format", [&](const std::string& value) { options.OutputFormat = ParseFormat(value); }),
            Valued("--legacy-encoding",
                   [&](const std::string& value) { options.LegacyEncoding = ParseLegacyEncoding(value); }),
        },
        "FILE",
        1,
        kAnyNumber,
    };
    options.Files = ParseCommandLine(syntax, args);
    return options;
}

// --- JSON: values are built as text; strings carry text and bytes (JsonString).

std::string Number(int64_t value) { return std::to_string(value); }

std::string Boolean(bool value) { return value ? "true" : "false"; }

std::string Hex(const uint8_t* bytes, size_t count)
{
    // Each byte becomes two upper-case hex digits, high nibble first: the bytes 0x1F 0xA0 give
    // "1FA0".
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    // The digits are returned as a quoted JSON string, not as a number.
    return JsonString(text);
}

using Member = std::pair<std::string_view, std::string>;

std::string Object(std::initializer_list<Member> members)
{
    // Keys are quoted here, but values are inserted as given, because they are already JSON text.
    // A comma goes before every member once the text holds more than the opening brace; an empty
    // list gives "{}".
    std::string text = "{";
    for (const auto& [key, value] : members) {
        if (text.size() > 1)
            text += ',';
        text += JsonString(key);
        text += ':';
        text += value;
    }
    return text + '}';
}

std::string FrameJson(const TID3Frame& frame, const TCodePage& codePage)
{
    const std::string null = "null";
    std::string className = "TUnknownFrame";
    // Members that do not apply to the frame's class stay JSON null, so every frame object has the
    // same keys.
    std::string encoding = null, text = null, decoded = null, description = null, language = null;
    // Only text frames get a Decoded value, read by their encoding byte and the chosen code page;
    // this is where the code page changes the frame JSON.
    if (const auto* textFrame = dynamic_cast<const TTextFrame*>(&frame)) {
        className = "TTextFrame";
        encoding = Number(textFrame->Encoding);
        text = JsonString(textFrame->Text);
        decoded = JsonString(DecodeFrameText(textFrame->Encoding, textFrame->Text, codePage));
    } else if (const auto* comment = dynamic_cast<const TCommFrame*>(&frame)) {
        className = "TCommFrame";
        encoding = Number(comment->Encoding);
        text = JsonString(comment->Text);
        description = JsonString(comment->Description);
        // A comment frame's language is written as its raw bytes, taken by the array's size, with
        // no decoding.
        language = JsonString(std::string_view(reinterpret_cast<const char*>(comment->Language.data()),
                                               comment->Language.size()));
    }
    // A frame of any other class is reported as TUnknownFrame, with only its ID, size and flags
    // filled in.
    return Object({{"ID", JsonString(frame.GetFrameID())},
                   {"Size", Number(frame.Size)},
                   {"Flags", Hex(frame.Flags.data(), frame.Flags.size())},
                   {"Class", JsonString(className)},
                   {"Encoding", encoding},
                   {"Text", text},
                   {"Decoded", decoded},
                   {"Description", description},
                   {"Language", language}});
}

std::string InfoJson(const std::string& path, TAudioInfo& info, const TCodePage& codePage)
{
    const TMpegFrameHdr& header = info.FrameHeader;
    const TID3v1Tag& v1 = info.V1Tag;
    const TID3v2Tag& v2 = info.V2Tag;
    // GetTag returns either V1Tag itself or a merged tag; the Source key tells which by comparing
    // addresses. This is why info is passed as non-const.
    TID3v1Tag& tag = info.GetTag();

    std::string frames = "[";
    // Frames are joined into a JSON array by hand, with a comma before each frame after the first.
    for (int i = 0; i < v2.Frames.Count(); ++i) {
        if (i > 0)
            frames += ',';
        frames += FrameJson(v2.Frames.Items(i), codePage);
    }
    frames += ']';

    // Format is always "mp3" on this path; files of other formats go through FormatJson instead.
    return Object({
        {"Path", JsonString(path)},
        {"Format", JsonString("mp3")},
        {"FileSize", Number(info.FileSize)},
        {"FileDate", Number(info.FileDate)},
        {"FileAttributes", Number(info.FileAttributes)},
        {"FirstFrameOffset", Number(info.FirstFrameOffset)},
        {"IsVbr", Boolean(info.IsVbr)},
        {"XingFound", Boolean(info.XingFound)},
        {"XingFlags", Number(info.XingFlags)},
        {"XingFrames", Number(info.XingFrames)},
        {"XingBytes", Number(info.XingBytes)},
        {"XingQuality", Number(info.XingQuality)},
        {"Duration", Number(info.Duration)},
        {"AudioBitRate", Number(info.AudioBitRate)},
        {"FrameCount", Number(info.FrameCount)},
        {"AudioBytes", Number(info.AudioBytes)},
        {"FrameHeader", Object({{"Valid", Boolean(header.Valid)},
                                {"HeaderBytes", Hex(header.HeaderBytes.data(), header.HeaderBytes.size())},
                                {"Version", Number(header.Version)},
                                {"Layer", Number(header.Layer())},
                                {"BitRate", Number(header.BitRate)},
                                {"SampleRate", Number(header.SampleRate)},
                                {"ChannelMode", Number(header.ChannelMode())},
                                {"Padding", Boolean(header.Padding())},
                                {"FrameLength", Number(header.FrameLength)}})},
        {"V1Tag", Object({{"Exists", Boolean(v1.Exists)},
                          {"NoTrack", Boolean(v1.NoTrack)},
                          {"Title", JsonString(v1.Title)},
                          {"Artist", JsonString(v1.Artist)},
                          {"Album", JsonString(v1.Album)},
                          {"Year", JsonString(v1.Year)},
                          {"Comment", JsonString(v1.Comment)},
                          {"Track", Number(v1.Track)},
                          {"Genre", Number(v1.Genre)}})},
        {"V2Tag", Object({{"Exists", Boolean(v2.Exists)},
                          {"TotalSize", Number(v2.TotalSize())},
                          {"Header", Object({{"Valid", Boolean(v2.Header.Valid)},
                                             {"Size", Number(v2.Header.Size)},
                                             {"MajorVersion", Number(v2.Header.MajorVersion)},
                                             {"Revision", Number(v2.Header.Revision)},
                                             {"Flags", Number(v2.Header.Flags)}})},
                          {"Frames", frames}})},
        {"Tag", Object({{"Source", JsonString(&tag == &info.V1Tag ? "V1Tag" : "MergedTag")},
                        {"Title", JsonString(tag.Title)},
                        {"Artist", JsonString(tag.Artist)},
                        {"Album", JsonString(tag.Album)},
                        {"Track", Number(tag.Track)},
                        {"NoTrack", Boolean(tag.NoTrack)},
                        {"Year", JsonString(tag.Year)},
                        {"Comment", JsonString(tag.Comment)},
                        {"Genre", Number(tag.Genre)}})},
        {"LegacyEncoding", JsonString(codePage.Name())},
    });
}

// A file of another format: the keys that apply to it, the facts its reader
// gives and its fields as UTF-8.
std::string FormatJson(const std::string& path, const TFormatFile& file, int64_t size)
{
    const TFileFields& fields = file.Fields;
    // FileSize comes from the caller, because the format reader's result does not carry it.
    return Object({{"Path", JsonString(path)},
                   {"Format", JsonString(file.Format)},
                   {"Codec", JsonString(file.Codec)},
                   {"FileSize", Number(size)},
                   {"Duration", Number(file.Duration)},
                   {"AudioBitRate", Number(file.AudioBitRate)},
                   {"SampleRate", Number(file.SampleRate)},
                   {"Channels", Number(file.Channels)},
                   {"HasVideo", Boolean(file.HasVideo)},
                   {"Tag", Object({{"Title", JsonString(fields.Title)},
                                   {"Artist", JsonString(fields.Artist)},
                                   {"AlbumArtist", JsonString(fields.AlbumArtist)},
                                   {"Album", JsonString(fields.Album)},
                                   {"Track", Number(fields.Track)},
                                   {"Tracks", Number(fields.Tracks)},
                                   {"Disc", Number(fields.Disc)},
                                   {"Discs", Number(fields.Discs)},
                                   {"Year", JsonString(fields.Year)},
                                   {"Genre", JsonString(fields.Genre)},
                                   {"Composer", JsonString(fields.Composer)},
                                   {"Compilation", Boolean(fields.Compilation)}})}});
}

// --- Text: for people.

// Control characters would act on the terminal, and bytes that are not valid
// UTF-8 would show as garbage: each of their bytes is shown as \xNN.
std::string Printable(std::string_view bytes) { return TerminalText(bytes, Unshown::HexEscape); }

std::string DurationText(int32_t milliseconds)
{
    // A negative value means the duration is unknown; no time is computed for it.
    if (milliseconds < 0)
        return "unknown";
    char text[32];
    // Milliseconds are split into minutes, seconds and thousandths: 185000 gives 3, 185 % 60 = 5
    // and 0, printed as "3:05.000".
    std::snprintf(text, sizeof text, "%d:%02d.%03d", milliseconds / 60000, milliseconds / 1000 % 60,
                  milliseconds % 1000);
    return text;
}

std::string AudioText(const TAudioInfo& info)
{
    // The tables are indexed directly by the header's Version, Layer() and ChannelMode() values,
    // so value 0 of Version shows "reserved version".
    static constexpr std::array<const char*, 4> kVersions{"reserved version", "MPEG-1", "MPEG-2", "MPEG-2.5"};
    static constexpr std::array<const char*, 4> kLayers{"reserved layer", "Layer I", "Layer II", "Layer III"};
    static constexpr std::array<const char*, 4> kModes{"stereo", "joint stereo", "dual channel", "single channel"};
    const TMpegFrameHdr& header = info.FrameHeader;
    // Without a valid frame header, none of the other audio facts are shown.
    if (!header.Valid)
        return "no MPEG audio frame found";
    return std::string(kVersions[static_cast<size_t>(header.Version)]) + ' ' +
           kLayers[static_cast<size_t>(header.Layer())] + ", " + std::to_string(header.SampleRate) + " Hz, " +
           kModes[static_cast<size_t>(header.ChannelMode())] + ", first frame at byte " +
           std::to_string(info.FirstFrameOffset);
}

std::string BitRateText(const TAudioInfo& info)
{
    constexpr int32_t kBitsPerKilobit = 1000;
    if (!info.FrameHeader.Valid)
        return "unknown";
    const std::string kind = info.IsVbr ? " (VBR, Xing header)" : " (CBR)";
    // A valid header with no positive bit rate still reports whether the file is VBR or CBR.
    if (info.AudioBitRate <= 0)
        return "unknown" + kind;
    // Bits per second are rounded to the nearest kilobit: 128499 gives 128, and 128500 gives 129.
    return std::to_string((info.AudioBitRate + kBitsPerKilobit / 2) / kBitsPerKilobit) + " kbit/s" + kind;
}

void PrintText(std::ostream& out, const std::string& path, TAudioInfo& info, const TCodePage& codePage,
               bool showCodePage)
{
    const bool hasV1 = info.V1Tag.Exists;
    const bool hasV2 = info.V2Tag.Exists;
    out << Printable(path) << '\n';
    // Lists which tag kinds exist; the tag fields follow only when at least one tag does.
    out << "  Tags:      " << (hasV2 && hasV1 ? "ID3v2 and ID3v1" : hasV2 ? "ID3v2" : hasV1 ? "ID3v1" : "none") << '\n';
    if (hasV1 || hasV2) {
        const TID3v1Tag& tag = info.GetTag();
        // In another code page the texts are shown as read in it.
        TUnicodeTexts texts{.Artist = tag.Artist, .Album = tag.Album, .Title = tag.Title, .Track = tag.Track};
        // With Windows-1252 the tag's own texts are shown. Another code page re-reads title,
        // artist and album from info, while Track, Year, Comment and Genre still come from the
        // tag.
        if (!codePage.IsWindows1252())
            texts = UnicodeTextsOf(info, codePage);
        out << "  Title:     " << Printable(texts.Title) << '\n'
            << "  Artist:    " << Printable(texts.Artist) << '\n'
            << "  Album:     " << Printable(texts.Album) << '\n'
            << "  Track:     " << tag.Track << '\n'
            << "  Year:      " << Printable(tag.Year) << '\n'
            << "  Comment:   " << Printable(tag.Comment) << '\n'
            << "  Genre:     " << tag.Genre << '\n';
    }
    out << "  Duration:  " << DurationText(info.Duration) << '\n'
        << "  Bit rate:  " << BitRateText(info) << '\n'
        << "  Audio:     " << AudioText(info) << '\n'
        << "  File size: " << info.FileSize << " bytes\n";
    // The code page line appears only when --legacy-encoding was given; with auto it shows the
    // name judged for the folder.
    if (showCodePage)
        out << "  Code page: " << codePage.Name() << '\n';
}

// The code page of the folder that holds path, judged from its .mp3 files
// as a run judges it; Windows-1252 when the folder cannot be listed.
std::string JudgeFolderOf(const std::string& path, TCodePageJudge& judge)
{
    namespace fs = std::filesystem;
    // A bare file name has an empty parent, so the current directory is listed in that case.
    const fs::path parent = fs::path(path).parent_path();
    std::vector<std::string> names;
    std::error_code error;
    // Any error, whether from the listing or from an entry's checks, ends the loop and keeps the
    // names found so far.
    for (fs::directory_iterator entry(parent.empty() ? fs::path(".") : parent, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (entry->is_regular_file(error) && !entry->is_symlink(error) && HasMp3Extension(name))
            names.push_back(name);
    }
    // Names are sorted before being cut to kJudgedFiles, so the same files are judged each time,
    // whatever order the listing gives.
    std::sort(names.begin(), names.end());
    names.resize(std::min(names.size(), kJudgedFiles));
    std::string texts;
    for (const std::string& name : names) {
        TAudioInfo info;
        // A file that fails to load is left out, and the folder is judged from the other files.
        try {
            info.LoadFromFile((parent / name).string());
        } catch (const std::exception&) {
            continue;
        }
        AppendLegacyTexts(info, texts);
    }
    // The legacy texts of all chosen files are appended into one string and judged together.
    return judge.Judge(texts);
}

void PrintFormatText(std::ostream& out, const std::string& path, const TFormatFile& file, int64_t size)
{
    // The bit rate is rounded to the nearest kilobit, as for MP3 files; a file with video is
    // marked as one that a run does not name.
    constexpr int32_t kBitsPerKilobit = 1000;
    const TFileFields& fields = file.Fields;
    out << Printable(path) << '\n'
        << "  Format:    " << file.Format << (file.HasVideo ? " (with video: not named)" : "") << '\n'
        << "  Title:     " << Printable(fields.Title) << '\n'
        << "  Artist:    " << Printable(fields.Artist)
        << (fields.AlbumArtist.empty() ? std::string() : "; album artist " + Printable(fields.AlbumArtist)) << '\n'
        << "  Album:     " << Printable(fields.Album) << '\n'
        << "  Track:     " << fields.Track << '\n'
        << "  Year:      " << Printable(fields.Year) << '\n'
        << "  Genre:     " << Printable(fields.Genre) << '\n'
        << "  Duration:  " << DurationText(file.Duration) << '\n'
        << "  Bit rate:  "
        << (file.AudioBitRate > 0 ? std::to_string((file.AudioBitRate + kBitsPerKilobit / 2) / kBitsPerKilobit) + " kbit/s"
                                  : std::string("unknown"))
        << '\n'
        << "  Audio:     " << (file.Codec.empty() ? std::string("unknown codec") : file.Codec) << ", "
        << file.SampleRate << " Hz, " << file.Channels << (file.Channels == 1 ? " channel" : " channels") << '\n'
        << "  File size: " << size << " bytes\n";
}

} // namespace

int InfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // A UsageError raised while parsing leaves InfoCommand before any file is read, and Dispatch
    // reports it.
    const InfoOptions options = ParseOptions(args);
    const bool automatic = options.LegacyEncoding == kAutomaticEncoding;
    // With no --legacy-encoding, or with auto, this is Windows-1252; under auto it is replaced for
    // each folder below.
    const auto chosen = std::make_shared<const TCodePage>(
        options.LegacyEncoding.empty() || automatic ? kWindows1252Name : options.LegacyEncoding);
    // One code page is cached per parent folder path, so a folder's files are read for judging
    // only once, however many of its files are named.
    std::map<std::string, std::shared_ptr<const TCodePage>> judged; // by folder
    TCodePageJudge judge;
    int status = kExitOk;
    bool first = true;
    // Files are handled in the order given, and a path named twice is loaded and shown twice.
    for (const std::string& path : options.Files) {
        TAudioInfo info;
        std::optional<TFormatFile> other;
        int64_t size = 0;
        try {
            // The formats beyond MP3 by their extension; any other name is
            // analysed as an MP3 file, as it always was.
            const TContainer container = ContainerOf(path);
            // Both None and Mp3 go to TAudioInfo, so a file with an unknown extension is still
            // tried as MP3.
            if (container != TContainer::None && container != TContainer::Mp3) {
                TFileStream file(path, TFileStream::Mode::Read);
                size = file.Size();
                // The reader gets the name after the last '/'. With no '/', rfind gives npos, npos
                // + 1 wraps to 0, and the whole path is passed.
                other = ReadFormatFile(file, container, path.substr(path.rfind('/') + 1));
            } else {
                info.LoadFromFile(path);
            }
        } catch (const std::exception& error) {
            // A failure sets status 1 but does not stop the loop. In JSON, the error becomes an
            // object on out with Path and Error, so every FILE still gets one line; in text, it
            // goes to err.
            status = kExitFailures;
            if (options.OutputFormat == Format::Json)
                out << Object({{"Path", JsonString(path)}, {"Error", JsonString(error.what())}}) << '\n';
            else
                err << "sonvira-cli: " << Printable(path) << ": " << Printable(error.what()) << '\n';
            continue;
        }
        std::shared_ptr<const TCodePage> codePage = chosen;
        if (automatic) {
            // operator[] creates an empty pointer the first time a folder is seen, which marks
            // that folder as not yet judged.
            std::shared_ptr<const TCodePage>& folder = judged[std::filesystem::path(path).parent_path().string()];
            if (!folder)
                folder = std::make_shared<const TCodePage>(JudgeFolderOf(path, judge));
            codePage = folder;
        }
        if (options.OutputFormat == Format::Json) {
            // JSON Lines: one object per file with no separator, while the text output puts a
            // blank line between files.
            out << (other ? FormatJson(path, *other, size) : InfoJson(path, info, *codePage)) << '\n';
        } else {
            if (!first)
                out << '\n';
            if (other)
                PrintFormatText(out, path, *other, size);
            else
                PrintText(out, path, info, *codePage, !options.LegacyEncoding.empty());
            first = false;
        }
    }
    // out is flushed here, but its state is not checked; Main's own flush finds a failure and
    // turns the status into kExitOutput.
    out.flush();
    return status;
}

} // namespace sonvira::cli

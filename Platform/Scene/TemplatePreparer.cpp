/*
 * Finds the files that scenes depend on by scanning their QML text with regular expressions, and
 * compiles them one a frame. `Decided` strips a file down to what this program can use, `UsedBy`
 * reads the types and templates out of that text, and `AddWithWhatItUses` follows them
 * recursively. The list is complete before the first file is compiled.
 */
#include "Platform/Scene/TemplatePreparer.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Assets/Qml.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Include.h"
#include "Platform/Scene/Scenes.h"

#include <QRegularExpression>
#include <set>

namespace pw {

PW_QML_TYPE(TemplatePreparer)

namespace {

/// The file's text without comments, and with each choice of `Program.has` and each `Include` decided as this program
/// decides it, so that every string left is one that the program may use.
QString Decided(const std::string& key) {
    // String literals are matched as well as comments, but only they are captured. So `"a//b"` is
    // put back whole, where a pattern for comments alone would cut it at the slashes, while a real
    // comment leaves an empty capture.
    static const QRegularExpression comment(R"(("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')|//[^\n]*|/\*.*?\*/)",
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression choice(
        R"re(Program\.has\(\s*["'](\w+)["']\s*\)\s*\?\s*("[^"]*"|'[^']*')\s*:\s*("[^"]*"|'[^']*'))re");
    static const QRegularExpression include(R"re(\bInclude\s*\{[^{}]*\bneeds\s*:\s*["'](\w+)["'][^{}]*\})re");
    const auto replaceAll = [&](const QRegularExpression& pattern, const QString& from, auto replacement) {
        // Copies the text between matches unchanged and puts the replacement where each match
        // stood; `end` is where the last one stopped.
        QString result;
        qsizetype end = 0;
        for (const QRegularExpressionMatch& match : pattern.globalMatch(from)) {
            result += from.mid(end, match.capturedStart() - end) + replacement(match);
            end = match.capturedEnd();
        }
        return result + from.mid(end);
    };
    const Program program;
    const QString text = QString::fromStdString(Assets::Read(key));
    const QString decided =
        replaceAll(comment, text, [](const QRegularExpressionMatch& match) { return match.captured(1); });
    // With `Program.has("X") ? "A" : "B"`, group 2 is "A" and group 3 is "B", quotes included.
    // Only the chosen string stays for `UsedBy` to find.
    const QString chosen = replaceAll(choice, decided, [&](const QRegularExpressionMatch& match) {
        return match.captured(program.has(match.captured(1)) ? 2 : 3);
    });
    return replaceAll(include, chosen, [&](const QRegularExpressionMatch& match) {
        return program.has(match.captured(1)) ? match.captured(0) : QString();
    });
}

/// The keys of the QML files that `key` uses directly: the types in its own folder and in those that it imports,
/// and the templates that its strings name.
std::vector<std::string> UsedBy(const std::string& key) {
    static const QRegularExpression import(R"re(^\s*import\s+["']([^"']+)["'])re", QRegularExpression::MultilineOption);
    static const QRegularExpression type(R"(\b([A-Z]\w*)\s*\{)");
    static const QRegularExpression string(R"re("([^"\n]+)"|'([^'\n]+)')re");
    const QString text = Decided(key);
    // The file's own folder comes first, so its types win over imported ones of the same name.
    // From Templates/Hud, an import of "../Common" adds Templates/Common.
    const std::filesystem::path folder = std::filesystem::path(key).parent_path();
    std::vector<std::filesystem::path> folders{folder};
    for (const QRegularExpressionMatch& match : import.globalMatch(text))
        folders.push_back((folder / match.captured(1).toStdString()).lexically_normal());

    std::vector<std::string> used;
    for (const QRegularExpressionMatch& match : type.globalMatch(text)) {
        const std::string file = match.captured(1).toStdString() + ".qml";
        // A type without a file in these folders, such as one written in C++, is passed over.
        const auto found = std::ranges::find_if(
            folders, [&](const auto& each) { return Assets::Exists((each / file).generic_string()); });
        if (found != folders.end())
            used.push_back((*found / file).generic_string());
    }
    for (const QRegularExpressionMatch& match : string.globalMatch(text)) {
        // One of the two groups is empty, depending on the kind of quotes. Any string may name a
        // template, so the existence of the file decides.
        const std::string file = "Templates/" + (match.captured(1) + match.captured(2)).toStdString() + ".qml";
        if (Assets::Exists(file))
            used.push_back(file);
    }
    return used;
}

void AddWithWhatItUses(const std::string& key, std::set<std::string>& seen, std::vector<std::string>& files) {
    // Marked before its uses are followed, so files that use each other do not recurse forever,
    // and a shared one is listed once.
    if (!seen.insert(key).second)
        return;
    for (const std::string& used : UsedBy(key))
        AddWithWhatItUses(used, seen, files);
    // Added after what it uses: a scene that names template A, which is built of type B, gives B,
    // A, scene.
    files.push_back(key);
}

} // namespace

std::vector<std::string> TemplatePreparer::FilesUsedBy(const QStringList& scenes) {
    std::set<std::string> seen;
    std::vector<std::string> files;
    for (const QString& scene : scenes)
        AddWithWhatItUses(Scenes::Key(scene.toStdString()), seen, files);
    return files;
}

Routine TemplatePreparer::Prepare() {
    co_await NextFrame();
    std::vector<std::string> files;
    // If a scene has no file, the exception leaves `files` empty and nothing is compiled.
    LogExceptions([&] { files = FilesUsedBy(_scenes); });
    for (const std::string& file : files) {
        co_await NextFrame();
        try {
            Qml::Compile(file);
        } catch (const QmlException& error) {
            // One bad file does not keep the rest from being compiled, and it still counts as
            // prepared.
            Log::Exception(error);
        }
        ++_preparedCount;
    }
}

} // namespace pw

#include "moc_TemplatePreparer.cpp"

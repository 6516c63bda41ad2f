/*
 * Loads the QML scenes, templates and data assets that ship with the game and reports references
 * in them that lead nowhere. Each file is instantiated, then its whole object tree is walked
 * through Qt's property reflection, looking for empty required references and for text shaped like
 * the key of an asset or string that does not exist. Faulty snippets run through the same check to
 * show that it can fail. Pictures and the typeface are tested separately.
 */
#include "Platform/Assets/Assets.h"
#include "Platform/Assets/Qml.h"
#include "Platform/Localization/LocalizedString.h"
#include "Platform/Scene/Deferred.h"
#include "Platform/Ui/SpriteCache.h"
#include "Platform/Ui/Theme.h"
#include "Tests/Support/EngineTest.h"

#include <QFontInfo>
#include <QMetaProperty>
#include <QRegularExpression>

namespace pw {
namespace {

/// Files are created dormant: bindings and setters run, but no hook does, so none needs a game behind it.
class ShippedContent : public EngineTest {
protected:
    /// What setters and QML itself report is logged as an error, which fails the test as well.
    static std::vector<std::string> ProblemsOf(const std::string& key) {
        std::vector<std::string> problems;
        try {
            // The tree is owned here and destroyed on return, so problems are kept as text and not
            // as pointers into it.
            const std::unique_ptr<QObject> root = Qml::Create<QObject>(key);
            // A scene's parts are checked as the game makes them, with the rest of the file around them.
            if (auto* scene = dynamic_cast<SceneObject*>(root.get()); scene && key.starts_with("Scenes/"))
                Deferred::MakeAll(*scene);
            // findChildren searches all levels below an object but leaves out the object itself,
            // so the root needs its own call.
            CheckProperties(*root, problems);
            for (const QObject* object : root->findChildren<QObject*>())
                CheckProperties(*object, problems);
        } catch (const QmlException& error) {
            // A file that cannot be created becomes one more problem in the list, so the caller
            // goes on to the remaining files.
            problems.push_back(error.what());
        }
        return problems;
    }

private:
    static void CheckProperties(const QObject& object, std::vector<std::string>& problems) {
        const QMetaObject& type = *object.metaObject();
        // Starts after the properties of QObject itself, so objectName is not checked, while those
        // inherited from classes in between are.
        for (int i = QObject::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
            const QMetaProperty property = type.property(i);
            const bool isReference = property.metaType().flags() & QMetaType::PointerToQObject;
            // Only a property marked as required must refer to something; an optional reference
            // may stay null.
            if (isReference && property.isRequired() && !property.read(&object).value<QObject*>())
                problems.push_back(fmt::format("{0}.{1} refers to nothing", type.className(), property.name()));
            if (property.metaType().id() == QMetaType::QString && NamesWhatIsMissing(property.read(&object).toString()))
                problems.push_back(fmt::format("{0}.{1} names the missing '{2}'", type.className(), property.name(),
                                               property.read(&object).toString().toStdString()));
        }
    }

    // Judges text by its shape first, so ordinary wording is never reported. Only text that looks
    // like a key is looked up.
    static bool NamesWhatIsMissing(const QString& text) {
        static const QRegularExpression assetKey(R"(^[A-Z]\w+/\S+\.\w+$)");
        // At least one underscore part is needed: NO_SUCH_TEXT matches, but a single word such as
        // PLAY does not and passes as plain text. One folder may come before the key.
        static const QRegularExpression stringKey(R"(^(\w+/)?[A-Z]+(_[A-Z0-9]\w*)+$)");
        if (assetKey.match(text).hasMatch())
            return !Assets::Exists(text.toStdString());
        return stringKey.match(text).hasMatch() && !LocalizedString(text.toStdString()).Exists();
    }
};

TEST_F(ShippedContent, EverySceneTemplateAndDataAssetLoadsWithAllThatItRefersTo) {
    for (const char* folder : {"Scenes", "Templates", "DataContainers"}) {
        const std::vector<std::string> keys = Assets::KeysIn(folder, ".qml");
        // Without this, a folder that yields no keys would pass with nothing checked.
        EXPECT_FALSE(keys.empty()) << folder;
        for (const std::string& key : keys) {
            for (const std::string& problem : ProblemsOf(key))
                ADD_FAILURE() << key << ": " << problem;
        }
    }
}

TEST_F(ShippedContent, TheCheckNoticesEachKindOfFault) {
    const char* faults[] = {
        "Box { colour: 'red' }",
        "Box { radius: nowhere.width }",
        "RectItem { ScrollView {} }",
        "RectItem { ScrollView { content: null } }",
        "Image { sprite: 'Art/Nothing.svg' }",
        "RectItem { Button { pressedSprite: 'Art/Nowhere.svg' } }",
        "Label { localized: 'NO_SUCH_TEXT' }",
    };
    int count = 0;
    for (const char* qml : faults) {
        // Each snippet gets a key of its own, Faulty1/Faulty.qml, then Faulty2/Faulty.qml, so none
        // replaces an earlier one.
        const std::string key = fmt::format("Faulty{0}/Faulty.qml", ++count);
        WriteAsset(key, qml);
        // Runs in a statement of its own because the operands of + have no fixed order, and the
        // log must be taken after the file was loaded. A fault may show up in either place, so the
        // sum has to be above zero.
        const size_t found = ProblemsOf(key).size();
        EXPECT_GT(found + TakeLog(""), 0u) << qml;
    }
}

TEST_F(ShippedContent, EveryPictureParsesAndTheTypefaceIsInstalled) {
    for (const std::string& key : Assets::KeysIn("Art", ".svg"))
        EXPECT_GT(SpriteCache::NativeSize(key).Length(), 2) << key;
    // Qt silently substitutes another font for one that is not installed. QFontInfo tells which
    // family is really used, so a substitute shows as a different name.
    EXPECT_EQ(QFontInfo(Theme::Typeface()).family(), Theme::Typeface().family());
}

} // namespace
} // namespace pw

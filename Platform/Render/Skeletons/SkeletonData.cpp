/*
 * Reads a skeleton's text into bones, layers, skins and clips, and works out the value of a
 * timeline at a time. `Parse` cuts each line into words and passes them to a `Reader`, which
 * appends to the data as it goes. Names become indices at once, so a line can refer only to what
 * stands above it, and events and timelines join the clip opened last. The helpers throw without
 * knowing where they are; `Parse` puts the key and the line number in front.
 */
#include "Platform/Render/Skeletons/SkeletonData.h"

#include "Platform/Assets/Assets.h"

#include <charconv>
#include <span>
#include <sstream>

namespace pw {

namespace {

using Words = std::span<const std::string>;

// The result points into the vector, so it holds only until the vector grows. Null if there is no
// such name.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::Name);
    return found == items.end() ? nullptr : &*found;
}

// Empty pieces are dropped, so several spaces in a row separate words as one does.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

// `form` completes the message, which `Parse` turns into, say, "fox.skeleton:12: expected X,Y".
void Expect(bool condition, const char* form) {
    if (!condition)
        throw Exception(fmt::format("expected {0}", form));
}

float ReadNumber(const std::string& word) {
    float number = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12px" is refused. `from_chars` also accepts "inf" and
    // "nan", which the last test keeps out.
    if (failure != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        throw Exception(fmt::format("'{0}' is no number", word));
    return number;
}

Vec2 ReadPoint(const std::string& word) {
    const auto numbers = Split(word, ',');
    Expect(numbers.size() == 2, "X,Y");
    return {ReadNumber(numbers[0]), ReadNumber(numbers[1])};
}

EaseCurve ReadCurve(const std::string& name) {
    static const std::map<std::string, Ease> eases{{"linear", Ease::Linear},      {"in", Ease::InQuad},
                                                   {"out", Ease::OutCubic},       {"back", Ease::OutBack},
                                                   {"elastic", Ease::OutElastic}, {"bounce", Ease::OutBounce}};
    // No progress until the key's own time, when `ValueAt` takes that key as the previous one: the
    // old value holds, then jumps.
    if (name == "step")
        return [](float) { return 0.f; };
    Expect(eases.contains(name), "linear, in, out, back, elastic, bounce or step");
    return CurveOf(eases.at(name));
}

std::vector<BonePose::Channel> ReadChannels(const std::string& name) {
    using enum BonePose::Channel;
    // "scale" stands for two channels, so one setting or timeline drives width and height
    // together.
    static const std::map<std::string, std::vector<BonePose::Channel>> channels{
        {"x", {X}},          {"y", {Y}},           {"turn", {Rotation}},
        {"width", {ScaleX}}, {"height", {ScaleY}}, {"scale", {ScaleX, ScaleY}},
        {"alpha", {Alpha}}};
    Expect(channels.contains(name), "x, y, turn, width, height, scale or alpha");
    return channels.at(name);
}

BoneTimeline::Wave ReadWave(Words words) {
    Expect(words.size() == 3 || words.size() == 4, "wave FROM TO PERIOD [LAG]");
    const float from = ReadNumber(words[0]);
    const float to = ReadNumber(words[1]);
    const float period = ReadNumber(words[2]);
    Expect(period > 0, "a period above 0");
    // The amplitude is half of FROM less TO, since a cosine starts at its peak. From 10 to 20
    // gives a middle of 15 and an amplitude of -5: 10 at the start, 20 after half a period.
    return {(from + to) / 2, (from - to) / 2, period, words.size() == 4 ? ReadNumber(words[3]) : 0};
}

std::vector<BoneTimeline::Key> ReadKeys(Words words) {
    std::vector<BoneTimeline::Key> keys;
    for (const std::string& word : words) {
        const auto fields = Split(word, ':');
        Expect(fields.size() == 2 || fields.size() == 3, "TIME:VALUE[:EASE]");
        const float time = ReadNumber(fields[0]);
        // Strictly rising times let `ValueAt` search by halves, and leave no gap of zero length to
        // blend across.
        Expect(keys.empty() || time > keys.back().Time, "keys in order of time");
        // The ease shapes the way to this key from the one before, so the first key's is never
        // used.
        keys.push_back(
            {time, ReadNumber(fields[1]), fields.size() == 3 ? ReadCurve(fields[2]) : CurveOf(Ease::InOutSine)});
    }
    return keys;
}

// Writes straight into the data, so a line that throws may leave part of itself behind. `Parse`
// then gives up the whole object.
class Reader {
public:
    explicit Reader(SkeletonData& data) : _data(data) {}

    void ReadLine(const std::string& keyword, Words words) {
        if (keyword == "mix") {
            Expect(words.size() == 1, "mix SECONDS");
            _data.MixDuration = ReadNumber(words[0]);
        } else if (keyword == "bone") {
            ReadBone(words);
        } else if (keyword == "layers") {
            // A further "layers" line adds its bones in front of those already listed.
            for (const std::string& name : words)
                _data.Layers.push_back(BoneNamed(name));
        } else if (keyword == "skin") {
            ReadSkin(words);
        } else if (keyword == "clip") {
            ReadClip(words);
        } else if (keyword == "event") {
            Expect(words.size() == 2, "event TIME NAME");
            auto& events = OpenClip().Events;
            events.push_back({ReadNumber(words[0]), words[1]});
            Expect(events.back().Time >= 0 && events.back().Time <= OpenClip().Duration, "a time within the clip");
            // Sorted after each line, as a copied clip brings events of its own. Being stable, it
            // keeps events of the same time in the order they were read.
            std::ranges::stable_sort(events, {}, &SkeletonClip::TimedEvent::Time);
        } else {
            // Any other first word is taken for bone names, so a misspelt keyword is reported as a
            // fault in a timeline.
            ReadTimelines(keyword, words);
        }
    }

private:
    size_t BoneNamed(const std::string& name) const {
        if (const auto bone = _data.FindBone(name))
            return *bone;
        throw Exception(fmt::format("there is no bone '{0}'", name));
    }

    // The reference holds only until the next clip is added.
    SkeletonClip& OpenClip() {
        Expect(!_data.Clips.empty(), "a clip before this line");
        return _data.Clips.back();
    }

    void ReadBone(Words words) {
        Expect(words.size() >= 2, "bone NAME X,Y [on=PARENT] [repeats=BONE] [CHANNEL=VALUE...]");
        Expect(!_data.FindBone(words[0]), "a new name");
        // The size before the bone is added is the index it will get, so by default it is its own
        // source.
        BoneData bone{.Name = words[0], .Pivot = ReadPoint(words[1]), .Source = _data.Bones.size()};
        for (const std::string& word : words.subspan(2)) {
            const auto setting = Split(word, '=');
            Expect(setting.size() == 2, "NAME=VALUE");
            if (setting[0] == "on") {
                // Only bones already added can be found, so a parent's index is always lower.
                // `Skeleton::BuildMesh` relies on this to place all bones in one pass.
                bone.Parent = BoneNamed(setting[1]);
            } else if (setting[0] == "repeats") {
                bone.Source = BoneNamed(setting[1]);
            } else {
                for (const auto channel : ReadChannels(setting[0]))
                    bone.Setup.Values[channel] = ReadNumber(setting[1]);
            }
        }
        _data.Bones.push_back(std::move(bone));
    }

    void ReadSkin(Words words) {
        Expect(words.size() >= 2, "skin NAME PICTURE... [BONE=X,Y...]");
        Expect(!_data.FindSkin(words[0]), "a new name");
        // "Art/fox.skeleton" gives "Art/". Without a slash, `rfind` returns `npos`, which plus 1
        // is 0, and the folder is empty.
        const std::string folder = _data.Name.substr(0, _data.Name.rfind('/') + 1);
        Skin skin{.Name = words[0]};
        for (const std::string& word : words.subspan(1)) {
            // "wing=2,-1" moves a bone, and a word without a value is a picture: "body" becomes
            // "Art/body.svg". A second shift of the same bone on this line replaces the first.
            if (const auto shift = Split(word, '='); shift.size() == 2)
                skin.BoneShifts[BoneNamed(shift[0])] = ReadPoint(shift[1]);
            else
                skin.Pictures.push_back(folder + word + ".svg");
        }
        _data.Skins.push_back(std::move(skin));
    }

    void ReadClip(Words words) {
        Expect(words.size() == 2 || (words.size() == 4 && words[2] == "like"), "clip NAME SECONDS [like CLIP]");
        Expect(!_data.FindClip(words[0]), "a new name");
        SkeletonClip clip;
        if (words.size() == 4) {
            Expect(_data.FindClip(words[3]), "the name of an earlier clip");
            // Copies timelines and events with their times as they are, not scaled to the new
            // duration. Timelines read after this come later in the list, and so override the
            // copied ones when sampled.
            clip = *_data.FindClip(words[3]);
        }
        clip.Name = words[0];
        clip.Duration = ReadNumber(words[1]);
        // `SkeletonAnimator::AdvanceTrack` needs this: a loop of no length would use up no time,
        // and never finish.
        Expect(clip.Duration > 0, "a duration above 0");
        _data.Clips.push_back(std::move(clip));
    }

    void ReadTimelines(const std::string& bones, Words words) {
        Expect(words.size() >= 2, "BONE CHANNEL and a value, keys or a wave");
        BoneTimeline timeline;
        // "wave" comes first, as its values hold no colon either. A lone value without a colon is
        // a constant, stored as a wave of amplitude 0; all else is keys.
        if (words[1] == "wave")
            timeline.Swing = ReadWave(words.subspan(2));
        else if (words.size() == 2 && words[1].find(':') == std::string::npos)
            timeline.Swing.Middle = ReadNumber(words[1]);
        else
            timeline.Keys = ReadKeys(words.subspan(1));

        // Makes one timeline for each pair of bone and channel: "left,right scale 1.2" adds four.
        for (const std::string& bone : Split(bones, ',')) {
            for (const auto channel : ReadChannels(words[0])) {
                timeline.Bone = BoneNamed(bone);
                timeline.Channel = channel;
                OpenClip().Timelines.push_back(timeline);
            }
        }
    }

    SkeletonData& _data;
};

} // namespace

float BoneTimeline::ValueAt(float time) const {
    // The lag delays the wave by a share of its period. From 10 to 20 with period 2 and lag 0.25,
    // the value 10 comes at 0.5 s.
    if (Keys.empty())
        return Swing.Middle + Swing.Amplitude * std::cos(2 * Pi * (time / Swing.Period - Swing.Lag));
    // Finds the first key after `time`, so at a key's own time that key is the previous one and
    // gives its exact value. Before the first key and after the last, the nearest value holds.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return next->Value;
    const Key& previous = *std::prev(next);
    if (next == Keys.end())
        return previous.Value;
    // Unclamped, because curves such as back and elastic pass their target before they settle.
    return LerpUnclamped(previous.Value, next->Value, next->Curve(InverseLerp(previous.Time, next->Time, time)));
}

void Skin::Add(const Skin& other) {
    Pictures.insert(Pictures.end(), other.Pictures.begin(), other.Pictures.end());
    // Shifts add up where both skins move a bone: (1, 0) and (0, 2) make (1, 2).
    for (const auto& [bone, shift] : other.BoneShifts)
        BoneShifts[bone] += shift;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& key) {
    // Weak pointers let the data go with its last user; the next call then reads it again. If
    // parsing throws, the entry stays empty, so a later call tries anew.
    static std::map<std::string, std::weak_ptr<const SkeletonData>> loaded;
    auto data = loaded[key].lock();
    if (!data)
        loaded[key] = data = std::make_shared<SkeletonData>(Parse(key, Assets::Read(key)));
    return data;
}

SkeletonData SkeletonData::Parse(const std::string& key, std::string_view text) {
    SkeletonData data{.Name = key};
    Reader reader(data);
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        // A line ends at its first "#", or at the carriage return of a Windows line ending. Blank
        // lines and comments yield no words, but still count towards the line number.
        const auto words = Split(line.substr(0, line.find_first_of("#\r")), ' ');
        try {
            if (!words.empty())
                reader.ReadLine(words.front(), Words(words).subspan(1));
        } catch (const Exception& failure) {
            throw Exception(fmt::format("{0}:{1}: {2}", key, number, failure.what()));
        }
    }
    return data;
}

std::optional<size_t> SkeletonData::FindBone(std::string_view name) const {
    const BoneData* bone = FindNamed(Bones, name);
    // The distance from the start of the vector is the index, which stays right as the vector
    // grows, unlike the pointer.
    return bone ? std::optional<size_t>(bone - Bones.data()) : std::nullopt;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(Skins, name);
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    return FindNamed(Clips, name);
}

} // namespace pw

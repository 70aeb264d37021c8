// The sections that live in the scene: the markers of characters and boxes, and the current event.
// Markers are saved by their position in the stage's lists.
#include "base/Number.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/save/SaveCopy.h"
#include "game/save/SaveDataControl.h"
#include "game/stage/CharaControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "services/analytics/MyFirebase.h"
#include "shell/MainEngine.h"

// The marker is reached through the figure, the child named "Chara", by way of its CharaControl.
// An entry without such a child gives null, which takes no position in the save.
EventObject* SaveDataControl::savedMarkerOfCharacter(const Node& entry)
{
    const Node* figure = entry.find("Chara");
    return figure ? &*figure->get<CharaControl>().m_Event : nullptr;
}

EventObject* SaveDataControl::savedMarkerOfBox(const Node& entry)
{
    // Each pair gives a word to look for in an entry's name and the child that holds the marker of
    // such an entry.
    static constexpr std::pair<const char*, const char*> MarkerPaths[] = {
        {"MoneyTree", "Event"}, {"Fountain", "Event"}, {"Kabu", "Collision"}, {"Ninjin", "Collision"}};
    // This test comes before the table, so an entry whose name holds "Box" uses the marker on its
    // own node even if a word of the table also fits.
    if (text::contains(entry.name(), "Box"))
        return &entry.get<EventObject>();
    for (const auto& [word, path] : MarkerPaths) {
        if (text::contains(entry.name(), word))
            return &entry.get<EventObject>(path);
    }
    // An entry that fits no word is passed over, by saving as well as by loading.
    return nullptr;
}

namespace {

// Saving and loading skip the same entries, so the positions agree.
std::vector<EventObject*> markersOf(const std::vector<Ref<Node>>& entries, EventObject* (*markerOf)(const Node&))
{
    std::vector<EventObject*> markers;
    for (const Ref<Node>& entry : entries) {
        // Nulls are dropped here, so an index counts kept markers and not entries: from A, none, B
        // comes A, B, and B has position 1, the same position that its record gets when saved.
        if (EventObject* marker = markerOf(*entry))
            markers.push_back(marker);
    }
    return markers;
}

// A crash report's parameters are short, so the talk numbers go in groups.
void reportTalks(const std::vector<const EventObject*>& markers)
{
    constexpr int GroupSize = 50, Groups = 8;
    std::array<Strings, Groups> groups;
    for (int i = 0; i < int(markers.size()); ++i) {
        const EventObject* marker = markers[size_t(i)];
        if (!marker)
            continue;
        // Integer division rounds toward zero, so indices 0 to 50 fall into the first group, 51 to
        // 100 into the second, and everything from 351 on into the eighth, however long the list
        // is. The index counts skipped entries too.
        groups[size_t(std::min((i - 1) / GroupSize, Groups - 1))].push_back(
            marker->m_Value.empty() ? "()" : fmt::format("({},{})", marker->m_ID, marker->m_Value.front()));
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        MyFirebase::Instance().CrashlyticsSetParam(fmt::format("SaveNPCState-m_CharaList_{:02}.Data", i + 1),
                                                   text::join(groups[i], ","));
    }
}

void reportLengths(size_t saved, size_t onStage)
{
    const auto report = [](const char* list, size_t length) {
        const std::string name = fmt::format("LoadNPCState-{}.Length", list);
        logInfo("{}:{}", name, length);
        MyFirebase::Instance().CrashlyticsSetParam(name, number::toText(length));
    };
    // One record holds all six values of a character, so the six names share a single length.
    for (const char* list :
         {"m_CommentNums", "m_CheckEvents", "m_QuestActives", "m_CommentUses", "m_SubTypes", "m_Counters"})
        report(list, saved);
    report("m_CharaList", onStage);
}

} // namespace

void PlayerData::SetLastPosition()
{
    SetLastPosition(player().node().position());
}

std::vector<const EventObject*> SaveDataControl::Markers::of(const std::vector<Ref<Node>>& entries,
                                                             EventObject* (*markerOf)(const Node&))
{
    // Slots that stay keep what was found before, and new ones start empty, which makes the loop
    // below search for them.
    m_found.resize(entries.size());
    std::vector<const EventObject*> markers;
    markers.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& [entry, marker] = m_found[i];
        // Comparing the entry as well as the marker catches a list whose order or content changed
        // while the old markers still exist. An entry that is passed over has a null marker and so
        // is asked again at each call.
        if (!marker || !entries[i] || entry != entries[i]) {
            marker = markerOf(*entries[i]);
            entry = entries[i];
        }
        // Unlike in markersOf, nulls stay in the result, one element for each entry. Callers must
        // skip them but can use the size as the length of the stage's list.
        markers.push_back(marker.get());
    }
    return markers;
}

namespace {

// Whether the markers hold what was written, compared in place: building the section would cost as much as writing it.
bool holdsCharacters(const std::vector<const EventObject*>& markers, const std::vector<SavedCharacter>& characters,
                     const std::vector<std::pair<std::string, std::string>>& talks)
{
    // Two cursors are needed because a marker without values has a character record but no talk:
    // three markers, of which the second has no values, use three records and two talks.
    size_t character = 0, talk = 0;
    for (const EventObject* marker : markers) {
        if (!marker)
            continue;
        if (character == characters.size())
            return false;
        const SavedCharacter& saved = characters[character++];
        if (saved.m_CommentNum != marker->m_CommentNum || saved.m_CheckEvent != marker->m_CheckEvent
            || saved.m_QuestActive != marker->m_QuestActive || saved.m_CommentUse != marker->m_CommentUse
            || saved.m_SubType != int(marker->m_SubType) || saved.m_Counter != marker->m_Counter)
            return false;
        if (marker->m_Value.empty())
            continue;
        // Only the first value is compared, since it is the only one that a save writes.
        if (talk == talks.size() || talks[talk].first != marker->m_ID || talks[talk].second != marker->m_Value.front())
            return false;
        ++talk;
    }
    // Both lists must be used up, or records left over from markers that are now gone would pass
    // as unchanged.
    return character == characters.size() && talk == talks.size();
}

bool holdsBoxes(const std::vector<const EventObject*>& markers, const std::vector<SavedBox>& boxes)
{
    size_t box = 0;
    for (const EventObject* marker : markers) {
        if (!marker)
            continue;
        if (box == boxes.size() || boxes[box].m_CheckEvent != marker->m_CheckEvent
            || boxes[box].m_SubType != int(marker->m_SubType))
            return false;
        ++box;
    }
    return box == boxes.size();
}

} // namespace

void SaveDataControl::SaveNPCState(const std::string& _AddDataName)
{
    SaveCopy save = copy(_AddDataName);
    const MySQL* store = &*MainEngine::Instance().so;
    std::vector<const EventObject*> markers = m_characterMarkers.of(gameMain().m_CharaList, savedMarkerOfCharacter);
    MarkersWritten& written = m_charactersWritten[_AddDataName];
    // The write is skipped only if all of this holds: the same store object, the same markers in
    // the same places, equal values, and a copy that itself confirms its characters for this
    // number of entries. The memory alone would not do, as a restored backup changes the store
    // without passing through here.
    if (written.store == store && written.markers == markers
        && holdsCharacters(markers, written.characters, written.talks) && save.hasCharacters(markers.size()))
        return;

    // This forgets the old contents first. The markers are filled in last, after the write, so for
    // a stage with entries a save broken off by an exception does not count as done.
    written = {.store = store};
    Records<SavedCharacter> characters;
    for (const EventObject* marker : markers) {
        if (!marker)
            continue;
        characters.push_back(
            Shared<SavedCharacter>::make({marker->m_CommentNum, marker->m_CheckEvent, marker->m_QuestActive,
                                          marker->m_CommentUse, int(marker->m_SubType), marker->m_Counter}));
        written.characters.push_back(*characters.back());
        if (!marker->m_Value.empty()) {
            // Talks are stored by the marker's ID and not by position, and values after the first
            // are not saved.
            save.writeTalk(marker->m_ID, marker->m_Value.front());
            written.talks.emplace_back(marker->m_ID, marker->m_Value.front());
        }
    }
    // The size counts the passed-over entries too, so it can be larger than the number of records.
    // The check for skipping a save passes the same number.
    save.write(characters, markers.size());
    reportTalks(markers);
    written.markers = std::move(markers);
}

namespace {

// The markers that the saved characters are for, and the value lists that the save gives them; none if it is damaged.
// All are read before any marker changes.
std::optional<std::pair<std::vector<EventObject*>, std::vector<Strings>>> savedValues(const SaveCopy& save,
                                                                                      size_t characters)
{
    std::vector<EventObject*> markers = markersOf(gameMain().m_CharaList, SaveDataControl::savedMarkerOfCharacter);
    // The shorter side decides. With 12 markers and 10 saved characters, the last two markers keep
    // what the stage gave them; with 10 markers and 12 characters, the last two records go unused.
    markers.resize(std::min(markers.size(), characters));
    std::vector<Strings> values;
    for (const EventObject* marker : markers) {
        // The list starts as a copy of the marker's own, and only its first value is replaced, so
        // later values survive a load. A marker without values asks for no talk.
        Strings& loaded = values.emplace_back(marker->m_Value);
        if (!loaded.empty() && !save.readTalk(marker->m_ID, loaded.front()))
            return std::nullopt;
    }
    return std::pair(std::move(markers), std::move(values));
}

} // namespace

// Performs the same reads as LoadNPCState and drops the values, so it can judge a copy without
// touching a marker.
bool SaveDataControl::charactersLoad(const SaveCopy& save)
{
    Records<SavedCharacter> characters;
    return save.read(characters) && savedValues(save, characters.size());
}

bool SaveDataControl::LoadNPCState(const std::string& _AddDataName)
{
    const SaveCopy save = copy(_AddDataName);
    Records<SavedCharacter> characters;
    if (!save.read(characters))
        return false;
    // Reported before the talks are read, so the lengths are known even when a talk then fails the
    // load.
    reportLengths(characters.size(), gameMain().m_CharaList.size());

    auto saved = savedValues(save, characters.size());
    if (!saved)
        return false;
    auto& [markers, values] = *saved;
    // From here on nothing can be refused. The markers were cut to the number of characters, so
    // the index is valid for both lists.
    for (size_t i = 0; i < markers.size(); ++i) {
        EventObject& marker = *markers[i];
        const SavedCharacter& saved = *characters[i];
        marker.m_CommentNum = saved.m_CommentNum;
        // Merged and not assigned: a mark already set on the stage stays set when the save has
        // none. The saved m_SubType is not put back.
        marker.m_CheckEvent |= saved.m_CheckEvent;
        marker.m_QuestActive = saved.m_QuestActive;
        marker.m_CommentUse = saved.m_CommentUse;
        marker.m_Counter = saved.m_Counter;
        marker.m_Value = std::move(values[i]);
    }
    return true;
}

void SaveDataControl::SaveBoxState(const std::string& _AddDataName)
{
    SaveCopy save = copy(_AddDataName);
    const MySQL* store = &*MainEngine::Instance().so;
    std::vector<const EventObject*> markers = m_boxMarkers.of(gameMain().m_BoxList, savedMarkerOfBox);
    MarkersWritten& written = m_boxesWritten[_AddDataName];
    // The same test as for the characters, without talks, and with a memory of its own for each
    // suffix.
    if (written.store == store && written.markers == markers && holdsBoxes(markers, written.boxes)
        && save.hasBoxes(markers.size()))
        return;

    written = {.store = store};
    Records<SavedBox> boxes;
    for (const EventObject* marker : markers) {
        if (marker)
            boxes.push_back(Shared<SavedBox>::make({marker->m_CheckEvent, int(marker->m_SubType)}));
    }
    for (const auto& box : boxes)
        written.boxes.push_back(*box);
    save.write(boxes, markers.size());
    written.markers = std::move(markers);
}

bool SaveDataControl::LoadBoxState(const std::string& _AddDataName)
{
    Records<SavedBox> boxes;
    if (!copy(_AddDataName).read(boxes))
        return false;
    const std::vector<EventObject*> markers = markersOf(gameMain().m_BoxList, savedMarkerOfBox);
    // Stops at the shorter list, so boxes added at the end of the stage's list stay as they are.
    // As with the characters, m_CheckEvent is merged and m_SubType is left alone.
    for (size_t i = 0; i < std::min(markers.size(), boxes.size()); ++i)
        markers[i]->m_CheckEvent |= boxes[i]->m_CheckEvent;
    return true;
}

void SaveDataControl::SaveEventState(const std::string& _AddDataName)
{
    // No memory of the last write is kept for the event, so each call hands it to the copy.
    copy(_AddDataName).writeEvent(eventControl().m_NowEvent);
}

bool SaveDataControl::LoadEventState(const std::string& _AddDataName)
{
    return copy(_AddDataName).readEvent(eventControl().m_NowEvent);
}

/*
 * Turns ids, counts and names into what a screen shows. Skin pictures come by slot from a skin's
 * sprite list, and an id that the table lacks gives an empty SpriteRef, which is passed on,
 * replaced or skipped depending on the function. The player functions read the worn ids at the
 * moment of the call, so what they return does not follow a later change.
 */
#include "game/ui/Widgets.h"

#include "base/Number.h"
#include "base/Utf8.h"
#include "data/master/SkinData.h"
#include "data/player/PlayerData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"
#include "game/stage/CharaControl.h"

#include <charconv>
#include <fmt/format.h>
#include <optional>

namespace {

constexpr size_t portraitSlot = 6, rodPictureSlot = 3, rodIconSlot = 7;

std::vector<Image*> cutoutsNamed(const Node& picture, std::string_view name)
{
    std::vector<Image*> found;
    for (Image* image : picture.findAll<Image>(Node::Search::All)) {
        if (image->node().name() == name)
            found.push_back(image);
    }
    return found;
}

// A cutout's pose is the number at the end of its sprite's name.
std::optional<size_t> poseOf(const Image& cutout)
{
    const std::string& drawn = cutout.sprite().name();
    // A name ending in "_12" gives 12, and one ending in "_3b" gives 3, as from_chars stops at the
    // first non-digit. No underscore, or no digit right after the last one, gives none.
    const size_t mark = drawn.rfind('_');
    size_t pose = 0;
    if (mark == std::string::npos
        || std::from_chars(drawn.data() + mark + 1, drawn.data() + drawn.size(), pose).ec != std::errc())
        return std::nullopt;
    return pose;
}

enum class Script { Hiragana, Katakana, Kanji, Other };

Script scriptOf(char32_t c)
{
    if (c >= 0x3041 && c <= 0x309F)
        return Script::Hiragana;
    // The long vowel ー lies in this range too, so twoLineName settles its script before asking
    // here.
    if (c >= 0x30A0 && c <= 0x30FF)
        return Script::Katakana;
    if (c >= 0x4E00 && c <= 0x9FFF)
        return Script::Kanji;
    return Script::Other;
}

// Small kana, the long vowel and the particle の lean on the letter before them.
bool leansBack(char32_t c)
{
    static constexpr std::u32string_view leaning = U"のーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return leaning.find(c) != leaning.npos;
}

SpriteRef spriteOf(const SkinData& skins, std::string_view id, size_t slot)
{
    const auto skin = skins.GetSkinParam(id);
    return skin ? skin->m_SpriteList.at(slot) : SpriteRef();
}

} // namespace

void showBadge(Node& badge, int count)
{
    // A negative count hides the badge as well.
    badge.get<Label>("Text").setText(number::toText(count));
    badge.setShown(count > 0);
}

void showTwin(Node& button, Node& twin, bool usable)
{
    button.setShown(usable);
    twin.setShown(!usable);
}

void showOnly(const std::vector<Ref<Node>>& nodes, int index)
{
    // An index outside the list, such as -1, hides them all.
    for (int i = 0; i < int(nodes.size()); ++i)
        nodes[i]->setShown(i == index);
}

void showPicture(Image& image, SpriteRef sprite)
{
    // The sprite goes in first, because the native size is taken from it.
    image.setSprite(std::move(sprite));
    image.setNativeSize();
}

Node& placeItemIcon(const ItemData::ItemParam& item, Node& holder)
{
    Node& icon = item.m_Icon.instantiate(&holder);
    icon.setLocalPosition({0, 0});
    if (Node* plate = icon.find("Icon")) {
        // Switching off the Image and not the node keeps whatever else hangs under the plate in
        // view.
        plate->get<Image>().setEnabled(false);
        plate->child("Count").hide();
        plate->child("Frame").hide();
    }
    return icon;
}

std::string twoLineName(std::string_view name, int perLine)
{
    const std::u32string letters = utf8::decode(name);
    const int count = int(letters.size());
    if (count <= perLine || letters.find(U'\n') != letters.npos)
        return std::string(name);
    std::vector<Script> scripts;
    // A ー takes the script of the letter before it, so that a hiragana word with a long vowel
    // counts as one run.
    for (const char32_t c : letters)
        scripts.push_back(c == U'ー' && !scripts.empty() ? scripts.back() : scriptOf(c));
    int best = 0;
    // `at` is the length of the first line. The bounds keep both lines filled and within perLine,
    // and a name longer than two full lines leaves no candidates and stays whole.
    for (int at = std::max(1, count - perLine); at <= std::min(perLine, count - 1); ++at) {
        const bool between = scripts[at - 1] != scripts[at] || letters[at - 1] == U'の';
        // The most even break wins, and the earlier one on a tie. For リボンのおんなのこ (9 letters) with
        // perLine 8, breaking after the first の scores |9 - 8| = 1 and after the second |9 - 16| =
        // 7, so it breaks at 4. The place before the first の is refused, since の leans back.
        if (between && !leansBack(letters[at]) && (!best || std::abs(count - 2 * at) < std::abs(count - 2 * best)))
            best = at;
    }
    if (!best)
        return std::string(name);
    return utf8::encode(std::u32string_view(letters).substr(0, best)) + "\n"
        + utf8::encode(std::u32string_view(letters).substr(best));
}

SpriteRef skinSprite(std::string_view skin, size_t slot)
{
    return spriteOf(*gameManager().m_Skin, skin, slot);
}

SpriteRef portraitOf(const CharaControl& character)
{
    constexpr size_t standingFront = 9;
    return character.m_BodySkin.at(standingFront)->sprite();
}

SpriteRef skinPortrait(const SkinData& skins, std::string_view id)
{
    return spriteOf(skins, id, portraitSlot);
}

SpriteRef sharePortrait(const SkinData& skins, std::string_view id)
{
    const SpriteRef portrait = skinPortrait(skins, id);
    return portrait ? portrait : skinPortrait(skins, "Body041");
}

void dressAsPlayer(const Node& picture, const SkinData& skins, std::string_view body)
{
    // The pose serves directly as the slot in the body's sprite list. It is read from the sprite
    // shown now, so dressing a picture again relies on the worn sprite's name ending in its number
    // too.
    for (Image* image : cutoutsNamed(picture, "You")) {
        if (const std::optional<size_t> pose = poseOf(*image))
            if (const SpriteRef worn = spriteOf(skins, body, *pose))
                image->setSprite(worn);
    }
}

void dressAsPig(const Node& picture, bool old)
{
    for (Image* image : cutoutsNamed(picture, "Pig")) {
        // Pose 3 gives "pig/Old_3" or "pig/Normal_3".
        if (const std::optional<size_t> pose = poseOf(*image))
            image->setSprite(SpriteRef(fmt::format("pig/{}_{}", old ? "Old" : "Normal", *pose)));
    }
}

SpriteRef playerPortrait()
{
    return skinSprite(playerData().GetBodySkin(), portraitSlot);
}

SpriteRef playerRodIcon()
{
    return skinSprite(playerData().GetRodSkin(), rodIconSlot);
}

SpriteRef playerRodPicture()
{
    return skinSprite(playerData().GetRodSkin(), rodPictureSlot);
}

void showPlayerBoat(Node& holder)
{
    // Emptied before the lookup, so an unknown boat id leaves the holder bare and not with the
    // previous boat.
    holder.destroyChildren();
    if (const auto boat = itemData().GetItemParam(playerData().GetBoatSkin()))
        placeItemIcon(*boat, holder).setName("Boat");
}

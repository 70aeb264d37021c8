// The share card in its three sizes, and the requests for a review or a friend.
#include "game/ui/UIPop.h"

#include "data/MyUtil.h"
#include "data/master/Pro.h"
#include "engine/render/Pixels.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/ui/Widgets.h"
#include "services/ScreenCut.h"
#include "shell/MainEngine.h"

namespace {

using enum UIPop::SharePopType;

// Builds the share card for an occasion and passes it on to be shared. SharePop remembers the
// occasion in m_SharePopType, fills the widgets that shareCardOf picks for it and, for two of the
// occasions, starts CameraRecordFrame to take the picture. Share comes later and finds the same
// card through the remembered type, so SharePop has to run first. Both recording routines wait for
// the end of the frame under one flag, m_IsRecording, and a request that finds it set is dropped.
// The line built here ends in a line break for every type, which puts the hashtag on a line of its
// own.
std::string shareLine(UIPop::SharePopType type, const std::string& fish)
{
    switch (type) {
    case ZOVRA_RESULT: return "「" + fish + "」を釣り上げた！\n";
    case ZUKAN:
    case ZUKANCOMPLETE: return "「" + fish + "」\n";
    case ZOVRA_CARD: return playerData().GetPlayerName() + "の釣りカード\n";
    case ENDING: return "生き物図鑑コンプリート！\n";
    default: return "現在プレイ中！\n";
    }
}

// The holder is emptied first, or a card opened twice would show two fish on top of each other.
// Position and scale are set afresh because the copy belongs at the holder's origin in plain size,
// wherever the original stands.
void showCopy(const Node& fish, Node& holder)
{
    holder.destroyChildren();
    Node& copy = fish.clone(&holder);
    copy.setLocalPosition({0, 0});
    copy.setScale(1);
}

} // namespace

// The widgets that one share type uses. The border marks the part of the screen that Share cuts
// out, while the picture is what SharePop fills or shows. All four are null for NONE.
struct UIPop::ShareCard {
    Ref<Node> frame;
    Ref<Label> text;
    Ref<Image> picture, border;
};

UIPop::ShareCard UIPop::shareCardOf(SharePopType type) const
{
    // The small cards share one frame and one text and differ in their picture alone. With no
    // separate border, the picture serves as both.
    const auto small = [this](const Ref<Image>& picture) {
        return ShareCard{m_SharePopFrameSmall, m_SharePopFrameSmallShareText, picture, picture};
    };
    switch (type) {
    case ZOVRA_RESULT: return small(m_SharePopFrameSmallPictureZovraResult);
    case ZUKAN:
    case ZUKANCOMPLETE: return small(m_SharePopFrameSmallPictureZukan);
    case TITLE: return small(m_SharePopFrameSmallPictureTitle);
    case MENU: return small(m_SharePopFrameSmallPictureMenu);
    case ZOVRA_CARD:
        return {m_SharePopFrameNormal, m_SharePopFrameNormalShareText, m_SharePopFrameNormalPicture,
                m_SharePopFrameNormalPictureWaku};
    case ENDING:
        return {m_SharePopFrameLarge, m_SharePopFrameLargeShareText, m_SharePopFrameLargePicture,
                m_SharePopFrameLargePictureWaku};
    // The null frame of this empty card is what SharePop and Share test before they touch the
    // other widgets.
    default: return {};
    }
}

void UIPop::SharePop(bool _Active, SharePopType _SharePopType, Ref<Node> _Fish, const std::string& _FishName,
                     SpriteRef _PlayerSprite)
{
    // Closing hides the whole pop and leaves the card inside as it was, with its type still
    // remembered. The next opening clears it away.
    m_SharePop->setShown(_Active);
    if (!_Active || _SharePopType == NONE)
        return;

    // The exchange stores the new type and gives back the old one, so the card shown last can be
    // found. Hiding has to come before showing: going from TITLE to MENU, both use the small
    // frame, which is hidden here and shown again below, while the title's picture stays hidden.
    if (const ShareCard last = shareCardOf(std::exchange(m_SharePopType, _SharePopType)); last.frame) {
        last.frame->hide();
        last.picture->node().hide();
    }
    const ShareCard card = shareCardOf(m_SharePopType);
    card.frame->show();
    card.picture->node().show();
    // For ZOVRA_RESULT this gives the general share text, the line with the fish's name and then #
    // with the app's name. Share reads the finished text back from this label.
    card.text->setText(MyUtil::getShareText() + shareLine(m_SharePopType, _FishName) + "#" + MainEngine::appName);

    switch (m_SharePopType) {
    // The fish must not be null for this type and the two ZUKAN types, since it is dereferenced.
    // The other types ignore it, and the player sprite counts for TITLE and MENU alone.
    case ZOVRA_RESULT: showCopy(*_Fish, *m_SharePopFrameSmallPictureZovraResultFish); break;
    case ZUKAN:
    case ZUKANCOMPLETE:
        card.picture->setSprite(m_ZukanBaseSprite.at(m_SharePopType == ZUKAN ? 0 : 1));
        showCopy(*_Fish, *m_SharePopFrameSmallPictureZukanFish);
        break;
    case TITLE: showPicture(*m_SharePopFrameSmallPictureTitlePlayer, _PlayerSprite); break;
    case MENU: showPicture(*m_SharePopFrameSmallPictureMenuPlayer, _PlayerSprite); break;
    // The picture spans the heights 235 to 1055 of the stage at a width of 640. The card's layout
    // node is passed along to be set to the stage's height for the shot. The ending below names no
    // such node and is taken as it is laid out.
    case ZOVRA_CARD: start(CameraRecordFrame(card.picture, 0, 235, 640, 820, m_SharePopCardLayout)); break;
    case ENDING: start(CameraRecordFrame(card.picture, 0, 230, 640, 890)); break;
    case NONE: break;
    }
}

// Takes a picture of what lies behind the card. The rectangle counts from the stage's bottom left. A frame that follows
// a tall screen is laid out at the stage's own height meanwhile, so that the picture is the same on every screen.
Routine UIPop::CameraRecordFrame(Ref<Image> _TargetImage, int _x, int _y, int _width, int _height,
                                 Ref<Node> _StageShaped)
{
    // A second request ends here and leaves the flag alone, since it belongs to the routine that
    // is still waiting.
    if (std::exchange(m_IsRecording, true))
        co_return;
    co_await endOfFrame();
    // The flag has to cover the wait alone. Nothing below suspends, so no other recording can come
    // in between.
    m_IsRecording = false;

    const auto showOwnControls = [this](bool shown) {
        for (const Ref<Node>& part : {m_SharePop, m_EndingPopShareButton, m_EndingPopCloseButton})
            part->setShown(shown);
    };
    // The pop and the ending's buttons lie over the scene and would otherwise be in the picture.
    showOwnControls(false);
    // The size is kept so that it can be put back right after the shot. Both changes happen
    // without a wait between them, so the node does not stay at the stage's height for a later
    // frame.
    const Vec2 fitted = _StageShaped ? _StageShaped->sizeDelta() : Vec2(0);
    if (_StageShaped)
        _StageShaped->setHeight(Screen::designHeight);
    const Pixels stage = screenCut::stage();
    if (_StageShaped)
        _StageShaped->setSizeDelta(fitted);
    showOwnControls(true);
    _TargetImage->setSprite(SpriteRef::from(stage.cropped(_x, _y, _width, _height)));
}

// The text comes from the label and not from a new call of shareLine, so what is shared is what
// the card shows. With the type NONE there is no frame and nothing starts.
void UIPop::Share()
{
    if (const ShareCard card = shareCardOf(m_SharePopType); card.frame)
        start(ShareRecordFrame(card.text->text(), card.border));
}

// The text is taken by value because the routine goes on after its caller has returned, when a
// reference to the caller's temporary string would no longer hold.
Routine UIPop::ShareRecordFrame(std::string _ShareText, Ref<Image> _TargetImage)
{
    if (std::exchange(m_IsRecording, true))
        co_return;
    co_await endOfFrame();
    m_IsRecording = false;
    Pro::Instance().Share(_ShareText, screenCut::under(_TargetImage->node()), "myImage.png");
}

void UIPop::ReviewPop2(bool _Active)
{
    m_ReviewPop2->setShown(_Active);
    // The text is put together at each opening, so it follows a change of the player's name.
    if (_Active)
        m_ReviewPop2ReviewText->setText(
            playerData().GetPlayerName()
            + "さん！\nよろしければ<color=#1899D6>レビュー</color>を\nしていただけないでしょうか？");
}

void UIPop::declareSharing(Fields& fields)
{
    OPTIONAL_FIELD(m_SharePop);
    OPTIONAL_FIELD(m_SharePopFrameSmall);
    OPTIONAL_FIELD(m_SharePopFrameSmallShareText);
    OPTIONAL_FIELD(m_SharePopFrameNormal);
    OPTIONAL_FIELD(m_SharePopFrameNormalShareText);
    OPTIONAL_FIELD(m_SharePopFrameLarge);
    OPTIONAL_FIELD(m_SharePopFrameLargeShareText);
    OPTIONAL_FIELD(m_SharePopFrameSmallPictureZovraResult);
    OPTIONAL_FIELD(m_SharePopFrameSmallPictureZovraResultFish);
    OPTIONAL_FIELD(m_SharePopFrameSmallPictureZukan);
    OPTIONAL_FIELD(m_SharePopFrameSmallPictureZukanFish);
    OPTIONAL_FIELD(m_SharePopFrameSmallPictureTitle);
    OPTIONAL_FIELD(m_SharePopFrameSmallPictureTitlePlayer);
    OPTIONAL_FIELD(m_SharePopFrameSmallPictureMenu);
    OPTIONAL_FIELD(m_SharePopFrameSmallPictureMenuPlayer);
    OPTIONAL_FIELD(m_SharePopFrameNormalPicture);
    OPTIONAL_FIELD(m_SharePopFrameNormalPictureWaku);
    OPTIONAL_FIELD(m_SharePopFrameLargePicture);
    OPTIONAL_FIELD(m_SharePopFrameLargePictureWaku);
    OPTIONAL_FIELD(m_SharePopCardLayout);
    OPTIONAL_FIELD(m_ZukanBaseSprite);
    OPTIONAL_FIELD(m_ReviewPop1);
    OPTIONAL_FIELD(m_ReviewPop2);
    OPTIONAL_FIELD(m_ReviewPop3);
    OPTIONAL_FIELD(m_ReviewPop2ReviewText);
    OPTIONAL_FIELD(m_LinePop);
    HANDLER(Share);
}

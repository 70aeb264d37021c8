// Opens, advances and closes every conversation, and does the stage work round it: touch, facings and the zoom.
// It also carries out the command in each line's event column.
#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"
#include "game/stage/CharaControl.h"

class EventObject;

class TextControl : public Component {
public:
    // In a scene: "speaker sprite", then a colour if it has one.
    struct TextIcon {
        std::string m_ID;
        SpriteRef m_Icon;
        Color m_Color;
    };
    // What a line's event column asks for.
    enum class Command {
        None,
        Sound,
        Wait,
        PlayMusic,
        StopMusic,
        GiveItem,
        NextTalk,
        NextTalkAndComment,
        FacePlayer,
        Face,
        WindowHeight,
        MarkUsed,
        Flag,
        Event
    };
    struct ParsedCommand {
        Command command;
        std::string argument;
    };

    static constexpr float RestingHeight = -80; // of the window

    std::vector<TextIcon> m_IconData; // the colour of entry 0 is for speakers with a face, that of entry 1 for the rest
    Ref<EventObject> m_TextEvent;     // the speaker's marker; closing does not clear it
    bool m_CameraZoom = false;
    std::string m_ReplaceText; // what "@Common" stands for in the next line
    bool m_TapLock = false;

    // These two end after 0.3 s, with the conversation still open.
    Routine ShowText(Ref<Node> _Target, bool _CharaPosition); // the present talk of the marker on that node
    Routine ShowText(std::string _ID, bool _CameraZoom, bool _Tap);
    Routine NextText();
    Routine CloseText();
    Routine NextTextEvent(int _TextNum, bool _CameraZoom); // on to the speaker's next talk number
    Routine ChangeTextEvent(int _EventNum, int _TextNum, bool _CameraZoom);

    void CharaPosition(CharaControl& _Chara, bool _SelfOnly);
    void CharaPosition(CharaControl::MoveState _Direction);

    void ZoomIn();
    void ZoomOut();
    Routine ZoomIn(bool _Wait);
    Routine ZoomOut(bool _Wait);
    void ZoomChange(bool _Zoom);

    void TextEvent(const std::string& _EventName);
    static ParsedCommand parseCommand(const std::string& eventText);

    // The marker's talk number. One that names no talk, as a damaged save may have, counts as 1.
    static int talkNumber(const EventObject& marker);

    void declare(Fields& fields) override;

private:
    Routine Wait(float _WaitTime);
    void open(const std::string& textId, bool tap);
    void commandSpeaker(const ParsedCommand& parsed);
};

void parseField(std::string_view text, TextControl::TextIcon& value);

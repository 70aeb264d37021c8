/*
 * Loads small scenes from markup and checks what the builder makes of them: the order of creation
 * and start, how text becomes field values and references, and where a mistake is reported. The
 * test components write their creation and start into one shared diary, which the fixture empties
 * before a test's body runs. A test then loads a scene, finds nodes by path and, where something
 * has to happen over time, steps the engine before comparing.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

Strings diary;

struct Probe : Component {
    Ref<Node> m_Target;
    std::vector<Ref<Probe>> m_Friends;
    std::string m_Word;
    Strings m_Words;
    Action m_Use;

    void declare(Fields& fields) override
    {
        // Optional, since many scenes below write a Probe without a target. The lists, texts and
        // action are plain FIELDs and may be left out all the same, but a plain FIELD with a
        // single reference, as in Needy, fails the load when it is missing.
        OPTIONAL_FIELD(m_Target);
        FIELD(m_Friends);
        FIELD(m_Word);
        FIELD(m_Words);
        FIELD(m_Use);
        HANDLER(OnWord);
    }
    void OnWord(std::string word) { m_Word = word; }
    void onCreated() override { diary.push_back("created " + name()); }
    void onStarted() override { diary.push_back("started " + name()); }
};

struct Needy : Component {
    Ref<Probe> m_Probe;
    void declare(Fields& fields) override { FIELD(m_Probe); }
};

struct Service : Singleton<Service> {
    void onCreated() override { diary.push_back("created " + name()); }
};

// Asks for the service before the scene's own copies have been created.
struct Asker : Component {
    void onCreated() override { diary.push_back("asked " + Service::Instance().name()); }
};

struct SceneFiles : EngineTest {
    SceneFiles()
    {
        registry().add<Probe, Needy, Service, Asker>();
        diary.clear();
    }
};

TEST_F(SceneFiles, HiddenNodesAreCreatedAtOnceButStartWhenShown)
{
    load(R"(<Probe name="A"/> <Probe name="B" shown="false"/> <Probe name="C"/>)");
    // The whole scene is created before anything starts, and B, though hidden, is created in its
    // place in the order.
    EXPECT_THAT(diary, ElementsAre("created A", "created B", "created C", "started A", "started C"));
    at("B").show();
    step();
    at("B").hide();
    at("B").show();
    step();
    // Skips the five entries of the load. One is left although B was shown twice, so a component
    // starts once and not at each showing.
    EXPECT_THAT(Strings(diary.begin() + 5, diary.end()), ElementsAre("started B"));
}

TEST_F(SceneFiles, TemplatesRepeatsAndPaths)
{
    load(R"xml(
        <template name="card" word="?"><Probe m_Word="${word}" m_Target="#face"><node name="Face" id="face"><slot/></node></Probe></template>
        <Probe name="Deck" m_Friends="Card*, -">
          <repeat var="i" from="1" to="3">
            <card name="Card${i:02}" word="w${i}" pos="${(i-1)*10} 0" unless="${i}==2">
              <Probe m_Use="..:Probe.OnWord(dealt)"/>
              <node name="Pip"/>
            </card>
          </repeat>
        </Probe>)xml");
    const Probe &deck = at("Deck").get<Probe>(), &card = at("Deck/Card03").get<Probe>();
    // The star matches the two cards that exist, in tree order, as unless drops Card02. The dash
    // gives an empty reference that keeps its place in the list.
    EXPECT_THAT(deck.m_Friends, ElementsAre(&at("Deck/Card01").get<Probe>(), &card, nullptr));
    EXPECT_EQ(card.m_Word, "w3");
    EXPECT_EQ(card.node().position(), Vec2(20, 0));
    // Pip took the slot's place, so its parent is this card's own Face. The id must be looked up
    // within one copy of the template, or Card01's face could be found instead.
    EXPECT_EQ(card.m_Target.get(), at("Deck/Card03/Face/Pip").parent());
    // The nameless Probe inside the card element set m_Use on the template's own Probe. Seen from
    // the card, the two dots lead to Deck.
    card.m_Use.invoke(card.node());
    EXPECT_EQ(deck.m_Word, "dealt");
    EXPECT_EQ(Template("card").with("word", "${x}").instantiate().get<Probe>().m_Word, "${x}");
}

TEST_F(SceneFiles, AListPartsAtCommasThatNoBackslashHolds)
{
    load(R"(<Probe name="A" m_Words=" one ,, two "/> <Probe name="B" m_Words="one\, two ,three"/>)"
         R"(<Probe name="C" m_Words=""/>)");
    // Spaces around a piece are cut, and an empty piece between two commas is kept. In B the
    // backslash goes and its comma stays in the text.
    EXPECT_THAT(at("A").get<Probe>().m_Words, ElementsAre("one", "", "two"));
    EXPECT_THAT(at("B").get<Probe>().m_Words, ElementsAre("one, two", "three"));
    EXPECT_THAT(at("C").get<Probe>().m_Words, ElementsAre());
}

TEST_F(SceneFiles, ACloneRebindsInnerReferencesAndKeepsOuterOnes)
{
    load(R"(<Probe name="Hub"/> <Probe name="Row" m_Target="Icon" m_Friends="/Hub"><node name="Icon"/></Probe>)");
    Node& copy = at("Row").clone();
    EXPECT_EQ(copy.get<Probe>().m_Target.get(), &copy.child("Icon"));
    EXPECT_THAT(copy.get<Probe>().m_Friends, ElementsAre(&at("Hub").get<Probe>()));
    // After the load the last entry was "started Row", so this one comes from clone() itself,
    // which creates the copy without waiting for a step.
    EXPECT_EQ(diary.back(), "created Row");
}

TEST_F(SceneFiles, MistakesNameTheirFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<Nothing/>", "no component Nothing"},
        {"<nothing/>", "no template <nothing>"},
        {R"(<Probe name="A" m_Typo="1"/>)", "m_Typo"},
        {R"(<Probe name="A" m_Target="B"/>)", "leads to no node"},
        {R"(<Probe name="A" m_Use="Probe.OnTypo"/>)", "no handler OnTypo"},
        {R"(<Needy name="A"/>)", "needs m_Probe"},
        {R"(<Needy name="A" m_Probe="@"/><Probe name="B"/><Probe name="C"/>)", "more than one"},
        {R"(<node name="A" pos="1 x"/>)", "not a number"},
        {R"(<node name="A" pos="1 2 3"/>)", "not one or two numbers"},
        {R"(<node name="A" pos=" "/>)", "not one or two numbers"},
        {R"(<template name="dot"><node/></template>)"
         "\n"
         R"(<dot pos="1 x"/>)",
         "not a number"},
        {R"(<node name="${x}"/>)", "no parameter"},
        {R"(<template name="loop"><loop/></template><loop/>)", "contains itself"},
        {R"(<node name="A">)", "mismatch"},
    };
    for (const auto& [markup, complaint] : cases) { // the mistake is on the last line of each
        const std::string source = std::string("\n") + markup;
        const std::string place = fmt::format("test.xml:{}: ", std::ranges::count(source, '\n') + 1);
        EXPECT_THAT([&] { load(source); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(place), HasSubstr(complaint))));
    }
}

// Files are read ahead of the builder, but whatever reads them, the scene is the same, and so is a mistake's place.
TEST_F(SceneFiles, IncludedFilesBuildInTheOrderTheyAreMet)
{
    const ScratchFolder folder;
    folder.write("parts/a.xml", R"(<group><Probe name="A"/><include file="parts/inner/c.xml"/></group>)");
    folder.write("parts/b.xml", R"(<group><include file="parts/inner/c.xml"/><Probe name="B"/></group>)");
    folder.write("parts/inner/c.xml", R"(<group><Probe name="C"/></group>)");
    folder.write("more/x.xml", R"(<group><Probe name="X"/><include file="parts/inner/c.xml"/></group>)");
    folder.write("more/y.xml", R"(<group><Probe name="Y"/></group>)");
    folder.write("broken.xml", "<group>\n<Probe name=\"Z\"/>\n</grope>");
    Assets::get().overlay(folder.path());

    load(R"(<include file="parts/*.xml"/>
            <repeat var="n" values="x, y"><include file="more/${n}.xml"/></repeat>
            <include file="parts/b.xml"/>)");
    // The star does not reach into parts/inner. So a gives A and C, b gives C and B, x gives X and
    // C, y gives Y, and b once more C and B: nine creations, with the starts after them.
    EXPECT_THAT(Strings(diary.begin(), diary.begin() + 9),
                ElementsAre("created A", "created C", "created C", "created B", "created X", "created C", "created Y",
                            "created C", "created B"));
    EXPECT_THAT([] { load(R"(<include file="parts/a.xml"/><include file="broken.xml"/>)"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("broken.xml:3: ")));
}

TEST_F(SceneFiles, ATemplateThatIncludesAFileAndItselfIsAMistakeOfTheScene)
{
    const ScratchFolder folder;
    // The scene declares no nest: the file is found by its name under scenes/templates. With two
    // nests in each, work that followed them unchecked would double at every level.
    folder.write("scenes/templates/nest.xml",
                 R"(<template name="nest"><node><include file="egg.xml"/><nest/><nest/></node></template>)");
    folder.write("egg.xml", R"(<group><Probe name="Egg"/></group>)");
    Assets::get().overlay(folder.path());
    EXPECT_THAT([] { load("<nest/>"); }, testing::ThrowsMessage<ContentError>(HasSubstr("contains itself")));
}

TEST_F(SceneFiles, RectanglesFollowTheirParent)
{
    load(
        R"(<node name="Panel" size="200 100"><node name="Bar" anchor="fill-top" margin="10 0 30 0" size="0 20"/></node>)");
    // The margins take 10 from the left and 30 from the right of 200, so Bar runs from -90 to 70
    // with its centre at -10, and its y is the panel's top edge. A new panel size reaches it
    // without a step.
    EXPECT_EQ(at("Panel/Bar").position(), Vec2(-10, 50));
    at("Panel").setSize({400, 300});
    EXPECT_EQ(at("Panel/Bar").size(), Vec2(360, 20));
    EXPECT_EQ(at("Panel/Bar").position(), Vec2(-10, 150));
}

TEST_F(SceneFiles, ReparentingUnderAMirrorKeepsTheWorldPose)
{
    load(R"(<node name="Mirror" pos=" 3  1 " scale="-2 2" rot="30"/> <node name="Fish" pos="1 2" rot="10"/>)");
    EXPECT_EQ(at("Mirror").position(), Vec2(3, 1));
    Node& fish = at("Fish");
    // A point away from the node's origin is measured, because the origin alone would not show a
    // wrong rotation or a lost flip.
    const Vec2 nose = fish.world().point({1, 0.5f});
    fish.setParent(&at("Mirror"));
    EXPECT_LT(glm::distance(fish.world().point({1, 0.5f}), nose), 1e-4f);
}

TEST_F(SceneFiles, ASecondCopyOfAServiceDestroysItselfAndTheFirstStaysInUse)
{
    load(R"(<Service name="First"/> <node name="Second"><Service/><Probe/></node>)");
    // The second copy takes its whole node with it before the Probe beside it is created, which
    // would have written to the diary.
    EXPECT_THAT(diary, ElementsAre("created First"));
    EXPECT_EQ(engine.sceneRoot().find("Second"), nullptr);
    EXPECT_EQ(&Service::Instance(), &at("First").get<Service>());

    Node::create("Late").add<Service>();
    step();
    EXPECT_THAT(diary, ElementsAre("created First"));
    EXPECT_EQ(&Service::Instance(), &at("First").get<Service>());
}

// The service in use is the first shown copy in the tree, whichever asks first and however many copies there are.
TEST_F(SceneFiles, AServiceAskedForEarlyIsTheFirstShownCopyInTheScene)
{
    // A service that comes after the asker is found before its own creation, a hidden one is
    // passed over, and one deep in an earlier branch comes before a later sibling of that branch.
    // When there is just a hidden one, Instance() makes a service named __Service.
    const struct {
        const char* scene;
        const char* found;
    } cases[] = {
        {R"(<Asker name="A"/> <Service name="Late"/>)", "Late"},
        {R"(<Asker name="A"/> <node name="N" shown="false"><Service name="Hidden"/></node> <Service name="Shown"/>)",
         "Shown"},
        {R"(<Asker name="A"/> <node name="N"><Service name="Deep"/></node> <Service name="Next"/>)", "Deep"},
        {R"(<Asker name="A"/> <node name="N" shown="false"><Service name="Hidden"/></node>)", "__Service"},
    };
    for (const auto& [scene, found] : cases) {
        diary.clear();
        load(scene);
        EXPECT_THAT(diary, testing::Contains(fmt::format("asked {}", found))) << scene;
        EXPECT_EQ(Service::Instance().name(), found) << scene;
    }
}

} // namespace

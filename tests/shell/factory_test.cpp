// The real shared object, through nothing but its C interface.

#include "common/pde.h"
#include "support/test_support.h"

namespace corvane {
namespace {

const QUuid kFactoryID("61EE4407-5451-4B87-BC6E-3A99377B2A1A");
const QUuid kTypeID("BDB091F4-E57F-11D3-B5CC-0050E4603277");
const QUuid kInterfaceID("A996FD7E-B738-11D3-8519-0050E4603277");
const QUuid kUnknownID("00000000-0000-0000-C000-000000000046");

// SetUp() makes one instance holding one reference, and TearDown() gives that reference back, so
// each test has to return every other reference it takes.
class FactoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(factory);
        instance = factory(&kTypeID);
        ASSERT_TRUE(instance);
    }

    void TearDown() override
    {
        // TearDown() runs even when an assertion has ended SetUp(), so there may be no instance.
        if (instance) {
            EXPECT_EQ(instance->table->Release(instance), 0);
        }
        EXPECT_EQ(CountInstancesOfFactory(kFactoryID), 0);
    }

    PanelInterface* queryInterface() const
    {
        void* out = nullptr;
        EXPECT_EQ(instance->table->QueryInterface(instance, &kInterfaceID, &out), noErr);
        return static_cast<PanelInterface*>(out);
    }

    // The order matters: factory is looked up in bundle as the members are initialised.
    Bundle bundle = Bundle::open(BuildPath("plugins/Panteo.plugin"));
    PlugInFactory* factory = bundle.function<PlugInFactory>("CorvanePDEPluginFactory");
    IUnknown* instance = nullptr;
};

TEST_F(FactoryTest, AnswersOnlyItsOwnTypeAndInterfacesAndCountsReferences)
{
    EXPECT_EQ(factory(&kInterfaceID), nullptr);
    // The refused request has made nothing; the one instance is from SetUp().
    EXPECT_EQ(CountInstancesOfFactory(kFactoryID), 1);

    const IUnknownTable& table = *instance->table;
    void* out = nullptr;
    EXPECT_EQ(table.QueryInterface(instance, &kUnknownID, &out), noErr);
    // The answer for the unknown interface is the instance itself, which now holds two references.
    EXPECT_EQ(out, instance);
    EXPECT_EQ(table.QueryInterface(instance, &kTypeID, &out), -2147483644);
    // The refused query clears the pointer left by the one before and adds no reference, so
    // AddRef() goes from two to three.
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(table.AddRef(instance), 3);
    EXPECT_EQ(table.Release(instance), 2);
    EXPECT_EQ(table.Release(instance), 1);
    EXPECT_EQ(table.AddRef(nullptr), 0);
    EXPECT_EQ(table.Release(nullptr), 0);
}

TEST_F(FactoryTest, EachInterfaceObjectLivesUntilItsOwnLastRelease)
{
    PanelInterface* first = queryInterface();
    PanelInterface* second = queryInterface();
    EXPECT_NE(first, second);
    // A copy, since first is null after the loop's first release.
    const PanelInterfaceTable table = *first->table;
    PanelInterface* retained = first;
    EXPECT_EQ(table.Retain(retained), noErr);
    // The second release of first meets a null reference, because the one before has cleared it,
    // and must do nothing. So the reference held by retained survives.
    for (PanelInterface** reference : {&first, &first, &second}) {
        EXPECT_EQ(table.Release(reference), noErr);
        EXPECT_EQ(*reference, nullptr);
    }

    // Starting from nines shows that each field is written.
    APIVersion version{9, 9, 9, 9};
    EXPECT_EQ(retained->table->GetAPIVersion(retained, &version), noErr);
    EXPECT_THAT(version, testing::FieldsAre(1, 0, 1, 0));
    table.Release(&retained);
    EXPECT_EQ(table.Retain(nullptr), noErr);
}

TEST_F(FactoryTest, TheEntryPointsDescribeThePlugInAndRefuseAMissingContextOrSession)
{
    PanelInterface* object = queryInterface();
    const PanelInterfaceTable& table = *object->table;
    void* context = nullptr;
    PanelDescription description;
    // Makes the context for the calls below, which Terminate() ends.
    ASSERT_EQ(table.Prolog(&context, &description), noErr);
    EXPECT_THAT(description, testing::FieldsAre(FourCC("pde "), "com.corvane.print.pde.corvanefeatureskind",
                                                "Panteo", 540, 491));
    auto* getBundle = bundle.function<const Bundle*()>("GetPDEBundle");
    EXPECT_EQ(getBundle ? getBundle()->path() : QString(), bundle.path());

    PrintSession session;
    // A refused call must still empty the list of titles that it was given.
    QStringList titles{"stale"}, summaries;
    EXPECT_EQ(table.Initialize(nullptr, nullptr, &session), -9530);
    EXPECT_EQ(table.Initialize(context, nullptr, nullptr), -9530);
    // Sync() answers with a code of its own, unlike the other entry points here.
    EXPECT_EQ(table.Sync(nullptr, &session, false), -30879);
    EXPECT_EQ(table.Sync(context, nullptr, false), -30879);
    EXPECT_EQ(table.GetSummaryText(nullptr, &titles, &summaries), -9530);
    EXPECT_EQ(titles, QStringList());
    EXPECT_EQ(table.Open(nullptr), -9530);
    EXPECT_EQ(table.Close(nullptr), -9530);
    EXPECT_EQ(table.Terminate(nullptr, noErr), -9530);
    EXPECT_EQ(table.Terminate(context, noErr), noErr);
    table.Release(&object);
}

} // namespace
} // namespace corvane

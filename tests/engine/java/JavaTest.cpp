/*
 * Sends calls through java() to JavaHandlers, a bridge that answers with C++ functions in place of
 * a Java side. A call names class, method and signature; its arguments and the result asked for
 * are first compared with the signature, and only a fitting call goes on to the handler registered
 * under all three. A call nobody answers gives a neutral value and a note, while a call that does
 * not fit is logged as a problem.
 */
#include "engine/java/Java.h"

#include "engine/java/JavaHandlers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kShop = "com/example/Shop";
constexpr JavaMethod kIsOpen{kShop, "isOpen", "()Z"};
constexpr JavaMethod kTime{kShop, "time", "()J"};
constexpr JavaMethod kCount{kShop, "count", "(I)I"};

class JavaTest : public test::Stage {
protected:
    JavaTest() { java().setBridge(&handlers); }

    JavaHandlers handlers;
    test::LogCapture log;
};

TEST_F(JavaTest, ArgumentsAndResultsCrossWhole) {
    const JavaMethod order{kShop, "order", "(ZIJFLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
    std::vector<JavaValue> seen;
    // The arguments are copied, as they are looked at after the call has ended.
    handlers.on(order, [&](JavaArguments arguments) { seen.assign(arguments.begin(), arguments.end()); });
    // Needs more than 32 bits, so a result cut to an int would show.
    handlers.on(kTime, [](JavaArguments) { return 1LL << 40; });

    const char* noText = nullptr;
    // An empty string arrives as an empty text, a null pointer as a Java null.
    java().callVoid(order, true, -7, 1LL << 33, 0.5f, "hat", std::string(), noText);
    ASSERT_THAT(seen, ElementsAre(true, -7, 1LL << 33, 0.5f, "hat", "", JavaValue(nullptr)));
    EXPECT_FALSE(seen[5].isNull());
    EXPECT_TRUE(seen[6].isNull());
    EXPECT_EQ(java().callLong(kTime), 1LL << 40);
    // A result may be ignored: callVoid fits a method that returns a long.
    java().callVoid(kTime);
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(JavaTest, WhatIsMissingGivesNeutralAnswersAndNoComplaint) {
    // The same name under another signature, or in another class below, must not answer.
    handlers.on({kShop, "count", "(J)I"}, [](JavaArguments) { return 1; });
    handlers.on({"com/example/Other", "isOpen", "()Z"}, [](JavaArguments) { return true; });
    EXPECT_EQ(java().callInt(kCount, 1), 0);
    EXPECT_FALSE(java().callBool(kIsOpen));
    {
        JavaHandlers shortLived;
        shortLived.on(kTime, [](JavaArguments) { return 1LL; });
        // This bridge is destroyed while it is still set, and the call after it finds nobody.
        java().setBridge(&shortLived);
    }
    EXPECT_EQ(java().callLong(kTime), 0);
    EXPECT_THAT(log.problems, IsEmpty());
    EXPECT_THAT(log.notes, SizeIs(3));
}

TEST_F(JavaTest, ACallThatDoesNotFitItsSignatureNeverReachesTheBridge) {
    // Some are well formed but do not take the one int passed or do not return nothing; others are
    // no signatures at all.
    for (const char* signature : {"()V", "(II)V", "(J)V", "(F)V", "([I)V", "(Ljava/lang/String;)V", "", "I)V",
                                  "(I", "(I)", "(I)VV", "(I)D"}) {
        handlers.on({kShop, "f", signature}, [&](JavaArguments) { ADD_FAILURE() << signature; });
        java().callVoid({kShop, "f", signature}, 1);
        EXPECT_THAT(std::exchange(log.problems, {}), SizeIs(1)) << signature;
    }
    handlers.on(kCount, [](JavaArguments) { ADD_FAILURE(); });
    EXPECT_FALSE(java().callBool(kCount, 1));
    EXPECT_THAT(log.problems, ElementsAre("refused to call com/example/Shop.count(I)I as (I)Z"));
}

TEST_F(JavaTest, AHandlerMayCallJavaAndRemoveItself) {
    // For 2 the handler calls itself with 1 and then 0, where it removes itself while three calls
    // of it are still running. Each then adds 10, giving 30, so the function and its step must
    // outlive the removal.
    handlers.on(kCount, [this, step = std::make_shared<int>(10)](JavaArguments arguments) {
        const int left = arguments[0].asInt();
        if (left == 0) handlers.remove(kCount);
        return (left > 0 ? java().callInt(kCount, left - 1) : 0) + *step;
    });
    EXPECT_EQ(java().callInt(kCount, 2), 30);
    EXPECT_EQ(java().callInt(kCount, 2), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <type_traits>

#include "engine/base/Ref.h"

using namespace eng;

namespace {
struct Counted : Ref {
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }
    int* deaths_;
};

// `Counted* raw = makeRef<Counted>(...);` would keep a pointer past the last
// reference: only a RefPtr that is held reads as a raw pointer.
static_assert(!std::is_convertible_v<RefPtr<Counted>, Counted*>, "a temporary RefPtr gives no raw pointer");
static_assert(std::is_convertible_v<RefPtr<Counted>&, Counted*>, "a held RefPtr reads as a raw pointer");
static_assert(std::is_convertible_v<const RefPtr<Counted>&, Counted*>, "so does a const one");
}  // namespace

TEST(Ref, SharedOwnershipAndWeakHandles) {
    int deaths = 0;
    WeakRef<Counted> weak;
    {
        RefPtr<Counted> owner = makeRef<Counted>(&deaths);
        RefPtr<Counted> record = owner;  // a record keeping one more reference
        weak = owner.get();
        EXPECT_EQ(owner->getReferenceCount(), 2);
        owner.reset();
        EXPECT_TRUE(weak);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(weak);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST(Ref, DeferredScopesDeleteOnceWhenTheOutermostCloses) {
    int deaths = 0;
    {
        DeferredRelease outer;
        {
            DeferredRelease inner;
            RefPtr<Counted> p = makeRef<Counted>(&deaths);
            RefPtr<Counted> revived;
            Counted* raw = p.get();
            p.reset();        // queued
            revived = raw;    // taken again before the scope closes
            revived.reset();  // queued a second time: must not be deleted twice
        }
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

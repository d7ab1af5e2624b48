// The program's own operator new: alignment, reuse, large blocks, the failure forms, and blocks
// that move between threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

bool Aligned(const void* p) { return reinterpret_cast<uintptr_t>(p) % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0; }

TEST(SmallBlockNew, EverySizeIsAlignedWholeAndApart) {
    std::vector<std::pair<unsigned char*, size_t>> held;
    for (size_t size = 0; size <= 1000; ++size) {
        auto* p = static_cast<unsigned char*>(::operator new(size));
        ASSERT_TRUE(Aligned(p)) << size;
        std::memset(p, static_cast<int>(size & 0xff), size);
        held.push_back({p, size});
    }
    std::set<unsigned char*> distinct;
    for (const auto& [p, size] : held) {
        distinct.insert(p);
        for (size_t k = 0; k < size; ++k) ASSERT_EQ(p[k], size & 0xff) << "block of " << size << " overwritten";
    }
    EXPECT_EQ(distinct.size(), held.size());
    for (size_t i = 0; i < held.size(); ++i) {
        if (i % 2 == 0)
            ::operator delete(held[i].first);
        else
            ::operator delete(held[i].first, held[i].second);
    }
}

TEST(SmallBlockNew, AFreedSmallBlockIsTakenAgainForItsSize) {
    for (size_t size : {1, 16, 17, 100, 256}) {
        void* first = ::operator new(size);
        ::operator delete(first);
        void* again = ::operator new(size);
        EXPECT_EQ(again, first) << size;
        ::operator delete(again);
    }
    // A block of another class is not handed out for it.
    void* small = ::operator new(16);
    ::operator delete(small);
    void* larger = ::operator new(64);
    EXPECT_NE(larger, small);
    ::operator delete(larger);
}

TEST(SmallBlockNew, ArraysStringsAndContainersWork) {
    auto* numbers = new int[1000];
    for (int i = 0; i < 1000; ++i) numbers[i] = i;
    EXPECT_EQ(numbers[999], 999);
    delete[] numbers;
    std::vector<std::string> texts;
    for (int i = 0; i < 5000; ++i) texts.push_back(std::string(static_cast<size_t>(i % 300), 'a' + i % 26));
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(texts[i], std::string(static_cast<size_t>(i % 300), 'a' + i % 26));
}

TEST(SmallBlockNew, ARequestThatCannotBeMetFailsAsTheStandardSays) {
    volatile size_t unknownToTheCompiler = SIZE_MAX - 8;
    const size_t impossible = unknownToTheCompiler;
    EXPECT_THROW(static_cast<void>(::operator new(impossible)), std::bad_alloc);
    EXPECT_EQ(::operator new(impossible, std::nothrow), nullptr);
    EXPECT_EQ(::operator new[](impossible, std::nothrow), nullptr);
    // A handler that frees nothing is asked, then lets the request fail.
    static int asked = 0;
    asked = 0;
    std::set_new_handler([] {
        if (++asked == 3) std::set_new_handler(nullptr);
    });
    EXPECT_THROW(static_cast<void>(::operator new(impossible)), std::bad_alloc);
    EXPECT_EQ(asked, 3);
}

// Threads allocate and free blocks of every size, some freed by another thread than the one that
// took them; every block keeps what was written into it.
TEST(SmallBlockNew, BlocksMoveBetweenThreadsWhole) {
    constexpr int kThreads = 8, kBlocks = 20000;
    std::vector<std::vector<std::pair<unsigned char*, size_t>>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &made] {
            std::mt19937 random(static_cast<unsigned>(t));
            std::vector<std::pair<unsigned char*, size_t>> mine;
            for (int i = 0; i < kBlocks; ++i) {
                const size_t size = random() % 400;
                auto* p = static_cast<unsigned char*>(::operator new(size));
                std::memset(p, t + 1, size);
                mine.push_back({p, size});
                if (random() % 3 == 0) {  // freed at once by this thread
                    const size_t at = random() % mine.size();
                    for (size_t k = 0; k < mine[at].second; ++k)
                        if (mine[at].first[k] != t + 1) std::abort();
                    ::operator delete(mine[at].first);
                    mine[at] = mine.back();
                    mine.pop_back();
                }
            }
            made[t] = std::move(mine);
        });
    }
    for (std::thread& thread : threads) thread.join();
    threads.clear();
    // Each thread frees the blocks another thread made, after checking them.
    std::vector<int> damaged(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &made, &damaged] {
            const int owner = (t + 1) % kThreads;
            for (const auto& [p, size] : made[owner]) {
                for (size_t k = 0; k < size; ++k)
                    if (p[k] != owner + 1) ++damaged[t];
                ::operator delete(p, size);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(damaged[t], 0) << t;
}

// The blocks a thread freed are taken by the threads that run after it ends.
TEST(SmallBlockNew, AnEndedThreadsBlocksAreTakenAgain) {
    constexpr size_t kSize = 232, kCount = 50;  // a size nothing else here takes
    std::set<void*> left;
    std::thread([&left] {
        std::vector<void*> mine;
        for (size_t i = 0; i < kCount; ++i) mine.push_back(::operator new(kSize));
        for (void* p : mine) ::operator delete(p);
        left.insert(mine.begin(), mine.end());
    }).join();
    std::vector<void*> again;
    std::thread([&again] {
        for (size_t i = 0; i < kCount; ++i) again.push_back(::operator new(kSize));
    }).join();
    size_t reused = 0;
    for (void* p : again) reused += left.count(p);
    EXPECT_EQ(reused, kCount);
    for (void* p : again) ::operator delete(p);
}

}  // namespace

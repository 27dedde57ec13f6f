// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Collator.h"
#include "HeldLine.h"
#include "TextFile.h"
#include "TitleOrder.h"

#include <cstdint>
#include <optional>
#include <string>

// The title order of a database kept in a file between loads: a database is mostly loaded again
// unchanged, and checking an order costs far less than sorting the titles. The file is only a
// hint: what it holds is checked whole before it is used, so a stale, damaged or foreign file
// costs the time of a sort, never a wrong order. The file is read and written through ops, as
// the database is: a call that fails costs a sort too.
class KeptOrder {
public:
    // Opens file when it is there, a regular file of this user (never through a link), and
    // looks like a kept order.
    explicit KeptOrder(std::string file, FileOps& ops = SystemFileOps());
    KeptOrder(const KeptOrder&) = delete;
    KeptOrder& operator=(const KeptOrder&) = delete;

    // How many lines the order was kept for (none when there is no order to read): what a load
    // may expect, until the order is checked.
    std::size_t lines() const { return count_; }

    // The order kept, when that is exactly the order CollationOrder gives lines; none
    // otherwise. Reads the file once.
    std::optional<TitleOrder> take(const HeldLines& lines, const Collator& collator);

    // Replaces the file whole by order: written under a temporary name beside it, then renamed
    // over it, its folders made as they are missing (0700) and the file private (0600). A link, a
    // pipe or another user's file at its name is not replaced. A failure leaves nothing behind
    // and is not told: nothing is lost but the time of the next sort.
    void keep(const TitleOrder& order) const;

private:
    bool checkRun(TitleOrderCheck& check, std::size_t from, std::size_t to) const;

    std::string file_;
    FileOps& ops_;
    FileDescriptor fd_;
    std::uint32_t count_ = 0;
};

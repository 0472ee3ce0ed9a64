#pragma once

namespace Engine::Async::Detail
{

class IntrusiveList;

// A node that knows the list it is in, so that whoever is destroyed first (the waiting coroutine
// frame or the thing it waits on) leaves the other without a dangling pointer.
class ListNode
{
public:
    ListNode() = default;
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;
    ~ListNode() { Unlink(); }

    bool IsLinked() const { return list_ != nullptr; }
    void Unlink();

private:
    friend class IntrusiveList;
    ListNode* prev_ = nullptr;
    ListNode* next_ = nullptr;
    IntrusiveList* list_ = nullptr;
};

// Doubly linked list of nodes it does not own.
class IntrusiveList
{
public:
    IntrusiveList() = default;
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;
    ~IntrusiveList() { Clear(); }

    bool Empty() const { return head_ == nullptr; }
    ListNode* Front() const { return head_; }
    static ListNode* Next(const ListNode& node) { return node.next_; }

    void PushBack(ListNode& node)
    {
        node.Unlink();
        node.list_ = this;
        node.prev_ = tail_;
        node.next_ = nullptr;
        if (tail_)
            tail_->next_ = &node;
        else
            head_ = &node;
        tail_ = &node;
    }

    ListNode* PopFront()
    {
        ListNode* node = head_;
        if (node)
            Remove(*node);
        return node;
    }

    // Forgets every node without touching what owns them.
    void Clear()
    {
        while (head_)
            Remove(*head_);
    }

private:
    friend class ListNode;

    void Remove(ListNode& node)
    {
        if (node.prev_)
            node.prev_->next_ = node.next_;
        else
            head_ = node.next_;
        if (node.next_)
            node.next_->prev_ = node.prev_;
        else
            tail_ = node.prev_;
        node.prev_ = node.next_ = nullptr;
        node.list_ = nullptr;
    }

    ListNode* head_ = nullptr;
    ListNode* tail_ = nullptr;
};

inline void ListNode::Unlink()
{
    if (list_)
        list_->Remove(*this);
}

} // namespace Engine::Async::Detail

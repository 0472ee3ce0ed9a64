// A library with a dynamic TLS block small enough that the allocator puts it 16 bytes into a page.
__thread long threadLocalBlock[2];

extern "C" long* TouchThreadLocalBlock()
{
    threadLocalBlock[0] = 1;
    return threadLocalBlock;
}

// The controls of the sheet's pages, each page made when it is first needed: shown, or one of its
// controls reached to act on it. Start-up shows only the first page, so the others cost nothing
// until used. A page made later builds its controls, connects their handlers, fills their lists
// and gives them the present appearance in its own build; nothing is kept for it meanwhile.
// Reading never makes a page: existing() gives the controls made so far (nullptr for the others),
// which hold what a blank page holds.
#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace vantry {

// The page maker: makes a page's controls, once.
class PageMaker
{
public:
    virtual void makePage(int page) = 0;
    virtual bool pageMade(int page) const = 0;

protected:
    ~PageMaker() = default;
};

// The page of each of N controls: a page made later, or -1 for a control made with the window (or a
// slot another part fills).
template <std::size_t N> using PageTable = std::array<signed char, N>;

// A list of N controls; control i is on page pages[i].
template <class T, std::size_t N> class PageControls
{
public:
    PageControls(PageMaker &maker, const PageTable<N> &pages)
        : m_maker(&maker)
        , m_pages(pages)
    {
    }

    static constexpr std::size_t size() { return N; }
    int pageOf(std::size_t i) const { return m_pages[i]; }

    // Reaching a control to act on it makes its page first.
    T *&operator[](std::size_t i)
    {
        make(i);
        return m_controls[i];
    }
    T *front() { return (*this)[0]; }
    // The whole list to act on: every page it is on is made first.
    auto begin()
    {
        for (std::size_t i = 0; i < N; ++i)
            make(i);
        return m_controls.begin();
    }
    auto end() { return m_controls.end(); }

    // The controls made so far, nullptr where the page is not made yet; makes nothing.
    const std::array<T *, N> &existing() const { return m_controls; }

    // Control i's text without making its page: a control not made yet holds none.
    QString text(std::size_t i) const { return m_controls[i] ? m_controls[i]->text() : QString(); }

    // f(i) for each control on `page` (-1: those made with the window), as that page is made.
    template <class F> void forPage(int page, F f) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (m_pages[i] == page)
                f(i);
    }

private:
    void make(std::size_t i)
    {
        if (m_pages[i] >= 0)
            m_maker->makePage(m_pages[i]);
    }

    PageMaker *m_maker;
    PageTable<N> m_pages;
    std::array<T *, N> m_controls {};
};

// One control of a page made later.
template <class T> class PageControl
{
public:
    PageControl(PageMaker &maker, int page)
        : m_maker(&maker)
        , m_page(page)
    {
    }

    PageControl &operator=(T *control)
    {
        m_control = control;
        return *this;
    }
    // Reaching the control to act on it makes its page first.
    T *get()
    {
        m_maker->makePage(m_page);
        return m_control;
    }
    operator T *() { return get(); }
    T *operator->() { return get(); }
    // The control if its page is made, nullptr otherwise; makes nothing.
    T *existing() const { return m_control; }

private:
    PageMaker *m_maker;
    int m_page;
    T *m_control = nullptr;
};

// The page table of a list whose controls are all on one page.
template <std::size_t N> constexpr PageTable<N> onPage(int page)
{
    PageTable<N> pages {};
    pages.fill(static_cast<signed char>(page));
    return pages;
}

} // namespace vantry

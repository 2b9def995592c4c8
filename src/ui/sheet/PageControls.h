// The controls of the sheet's pages, each page made when it is first needed: shown, or one of its
// controls reached. Start-up shows only the first page, so the others cost nothing until used.
// Reaching a control through [] (or going through the whole list) makes its page first, so code
// that reads or writes a control finds it as it would if every page had been made with the window.
// Code that does the same thing to every control of a list, as start-up and the colour settings do,
// uses each(): it acts on the controls that exist now and on the others when their page is made, in
// the order the calls came, so a page made later ends as it would have if made with the window.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace vantry {

// The page maker: makes a page's controls (once) and runs what was kept for them.
class PageMaker
{
public:
    virtual void makePage(int page) = 0;
    virtual bool pageMade(int page) const = 0;
    // Runs `act` once page `page` is made (at once when it is).
    virtual void whenPageMade(int page, std::function<void()> act) = 0;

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

    T *&operator[](std::size_t i)
    {
        make(i);
        return m_controls[i];
    }
    T *operator[](std::size_t i) const
    {
        make(i);
        return m_controls[i];
    }
    T *front() const { return (*this)[0]; }

    // The whole list: every page it is on is made first.
    auto begin() const
    {
        makeAll();
        return m_controls.begin();
    }
    auto end() const { return m_controls.end(); }

    // act() now if control i exists (or has no page), when its page is made otherwise.
    template <class Act> void at(std::size_t i, Act act) const
    {
        const int p = m_pages[i];
        if (p < 0 || m_maker->pageMade(p))
            act();
        else
            m_maker->whenPageMade(p, std::move(act));
    }
    // act(i) for every control, as at(i) would.
    template <class Act> void each(Act act) const
    {
        for (std::size_t i = 0; i < N; ++i)
            at(i, [act, i] { act(i); });
    }

private:
    void make(std::size_t i) const
    {
        if (m_pages[i] >= 0)
            m_maker->makePage(m_pages[i]);
    }
    void makeAll() const
    {
        for (std::size_t i = 0; i < N; ++i)
            make(i);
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
    T *get() const
    {
        m_maker->makePage(m_page);
        return m_control;
    }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }
    // act() now if the control exists, when its page is made otherwise.
    template <class Act> void whenMade(Act act) const { m_maker->whenPageMade(m_page, std::move(act)); }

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

#pragma once

#include "toolkit/ui/screen.h"

#include <qcoro/qcorotask.h>

#include <QPointer>

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zq {

// An asynchronous step of a screen: a coroutine that returns ScreenTask and
// is either a member function of a widget or a function whose first parameter
// is a widget of the screen (its context):
//
//   ScreenTask LoginPage::loginPlayer()
//   {
//       BusyScope busy(m_logIn);
//       const api::Response response = co_await api::postLogin(email, password);
//       setStatus(...);   // only reached while the page still shows
//   }
//
// It starts at once and needs nobody to keep it. After every co_await it
// checks that its screen is still shown; when it is not, the step ends
// quietly there (locals are destroyed as usual). An exception that the step
// does not handle (a TransportError, a json::ReadError, any other) ends it
// too and is reported in a red message bar of the screen, and the screen's
// taskFailed() signal carries the text, so no failure vanishes and no
// progress indicator turns for ever.
//
// The coroutine rules. g++ 12, the compiler we build with, mistreats a few
// things in a coroutine's frame; each rule below keeps clear of one fault,
// and every coroutine of the program (a ScreenTask or a QCoro::Task) keeps
// to them:
//  1. A lambda that captures a counted value (a QString, a QList, a
//     std::shared_ptr) is made in an ordinary function outside the coroutine,
//     which then takes it from there: made inside, the capture is copied
//     without its reference count and freed twice. Dialog and sheet builders
//     are made this way.
//  2. What the operand of a co_await would make on the spot is a named local
//     instead: a hand-written awaiter, a braced list (the texts of a dialog,
//     say), a counted value handed to the awaited coroutine, and whatever an
//     awaited expression that may throw holds (the future of work run on
//     another thread, the task of runElsewhere()). As a temporary there it is
//     destroyed twice, or reaches the coroutine without its reference count.
//     The task that a plain call returns is awaited as it is.
//  3. A wait that may be cut short (a time limit) yields a small value and
//     the result itself comes through shared state: a larger result is lost
//     on that road.
//  4. A promise type's constructor takes its arguments unconstrained: g++ 12
//     ignores a constrained one.
class ScreenTask
{
public:
    // What a failed step shows: the application puts its own wording in place
    // (e.g. "Network error: ..." from its text catalogue). The default is the
    // exception's own message.
    using FailureText = std::function<QString(std::exception_ptr)>;
    static void setFailureText(FailureText text);
    static QString failureText(std::exception_ptr error);

    // Reports `error` on the screen of `context`, as an unhandled failure of a
    // step would be; nothing when the screen no longer shows.
    static void reportFailure(const QWidget *context, std::exception_ptr error);

    // Whether the step has ended (finished, failed or stopped).
    bool isDone() const { return !m_state || m_state->done; }

    struct State
    {
        bool done = false;
    };

    class promise_type;

private:
    explicit ScreenTask(std::shared_ptr<State> state)
        : m_state(std::move(state))
    { }

    std::shared_ptr<State> m_state;
};

namespace detail {

// Thrown into a screen task whose screen went away while it waited; the task
// ends quietly.
struct ScreenGone
{ };

template <typename T>
concept HasQCoroAwaiter = requires
{
    typename QCoro::detail::awaiter_type_t<std::remove_cvref_t<T>>;
};

template <typename T>
concept HasMemberCoAwait = requires(T &&t)
{
    std::forward<T>(t).operator co_await();
};

template <typename T>
concept HasFreeCoAwait = requires(T &&t)
{
    operator co_await(std::forward<T>(t));
};

// An awaiter that keeps what it awaits alive (`Stored`, a value or a
// reference) and checks the screen when the step resumes.
template <typename Stored, typename Awaiter>
class GuardedAwaiter
{
public:
    template <typename MakeAwaiter>
    GuardedAwaiter(Stored &&stored, MakeAwaiter makeAwaiter, const StillShown *guard)
        : m_stored(std::forward<Stored>(stored))
        , m_awaiter(makeAwaiter(m_stored))
        , m_guard(guard)
    { }
    GuardedAwaiter(const GuardedAwaiter &) = delete;
    GuardedAwaiter &operator=(const GuardedAwaiter &) = delete;

    bool await_ready() { return m_awaiter.await_ready(); }
    template <typename Handle>
    decltype(auto) await_suspend(Handle handle)
    {
        return m_awaiter.await_suspend(handle);
    }
    decltype(auto) await_resume()
    {
        if (!*m_guard)
            throw ScreenGone{};
        return m_awaiter.await_resume();
    }

private:
    Stored m_stored;
    Awaiter m_awaiter;
    const StillShown *m_guard;
};

} // namespace detail

class ScreenTask::promise_type
{
public:
    // The coroutine's arguments: for a member of a widget the widget itself
    // comes first; otherwise the first widget (or pointer to one) among the
    // parameters is the context. (Unconstrained on purpose: rule 4 above.)
    template <typename... Args>
    explicit promise_type(Args &...args)
        : m_guard(contextOf(args...))
    { }

    ScreenTask get_return_object() { return ScreenTask(m_state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept
    {
        m_state->done = true;
        return {};
    }
    void return_void() { }
    void unhandled_exception();

    template <typename T>
    auto await_transform(T &&value)
    {
        using Stored = std::conditional_t<std::is_lvalue_reference_v<T>, T, std::remove_cvref_t<T>>;
        if constexpr (detail::HasQCoroAwaiter<T>) {
            using Awaiter = QCoro::detail::awaiter_type_t<std::remove_cvref_t<T>>;
            return detail::GuardedAwaiter<Stored, Awaiter>(
                std::forward<T>(value), [](auto &stored) { return Awaiter{stored}; }, &m_guard);
        } else if constexpr (detail::HasMemberCoAwait<T>) {
            using Awaiter = decltype(std::declval<Stored &&>().operator co_await());
            return detail::GuardedAwaiter<Stored, Awaiter>(
                std::forward<T>(value),
                [](auto &stored) { return static_cast<Stored &&>(stored).operator co_await(); },
                &m_guard);
        } else if constexpr (detail::HasFreeCoAwait<T>) {
            using Awaiter = decltype(operator co_await(std::declval<Stored &&>()));
            return detail::GuardedAwaiter<Stored, Awaiter>(
                std::forward<T>(value),
                [](auto &stored) { return operator co_await(static_cast<Stored &&>(stored)); },
                &m_guard);
        } else {
            // An awaiter itself: it is kept and asked directly.
            using Awaiter = std::reference_wrapper<std::remove_reference_t<Stored>>;
            struct Forwarding
            {
                Awaiter awaiter;
                bool await_ready() { return awaiter.get().await_ready(); }
                decltype(auto) await_suspend(std::coroutine_handle<> handle)
                {
                    return awaiter.get().await_suspend(handle);
                }
                decltype(auto) await_resume() { return awaiter.get().await_resume(); }
            };
            return detail::GuardedAwaiter<Stored, Forwarding>(
                std::forward<T>(value), [](auto &stored) { return Forwarding{std::ref(stored)}; },
                &m_guard);
        }
    }

private:
    template <typename First, typename... Rest>
    static const QWidget *contextOf(First &first, Rest &...rest)
    {
        using Type = std::remove_cv_t<First>;
        if constexpr (std::is_base_of_v<QWidget, Type>)
            return &first;
        else if constexpr (
            std::is_pointer_v<
                Type> && std::is_base_of_v<QWidget, std::remove_cv_t<std::remove_pointer_t<Type>>>)
            return first;
        else
            return contextOf(rest...);
    }
    template <typename None = void>
    static const QWidget *contextOf()
    {
        static_assert(!std::is_void_v<None>,
            "a screen task is a member of a widget or takes a widget as a parameter");
        return nullptr;
    }

    StillShown m_guard;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Marks a button busy (disabled, with a progress ring) for as long as it lives:
// the first local of a step that a button started, so the button takes no
// second press while its request runs and comes back however the step ends.
//
// Where more than one button is busy (a card whose fields lock too, one row
// of a list), the owner says what busy means: `setBusy(true)` runs at once,
// `setBusy(false)` when the scope ends, unless `owner` is gone by then.
//
// The focus stays where the user is: on a control that went busy (see
// focusIsOnDisabledControl in focus_chain.h), and where busy took it away
// from the control that had it (a card that locks as a whole), the control
// has it back when the scope ends, unless the user has put it elsewhere.
class BusyButton;
class BusyScope
{
public:
    explicit BusyScope(BusyButton *button);
    BusyScope(QObject *owner, std::function<void(bool busy)> setBusy);
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

    // Lets the scope go without a call: its end leaves the owner as it is.
    // For an owner whose busy state outlives the step that set it (a scope
    // shared with a poll): its destructor dismisses the scope first, so that
    // wherever the scope ends, it never calls into the owner while the owner
    // is being destroyed (its QPointer holds until QObject's own destructor).
    void dismiss() { m_owner.clear(); }

private:
    QPointer<QObject> m_owner;
    std::function<void(bool busy)> m_setBusy;
    // The control that had the focus when the scope began.
    QPointer<QWidget> m_focused;
};

} // namespace zq

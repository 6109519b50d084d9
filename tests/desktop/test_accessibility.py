"""The program can be used with a screen reader, and without a mouse."""

from desktop import wait_for
from praxis import DesktopTest

NAMED_ROLES = {"push button", "radio button", "check box", "page tab", "menu item", "combo box", "table", "tree"}


class Accessibility(DesktopTest):
    screen = (1280, 900)

    def focused(self, praxis, other_than=None):
        def probe():
            item = praxis.first("the focus", lambda item: "focusable" in item.states, state="focused")
            return item if not other_than or item.rect != other_than.rect else None

        return wait_for("the focus to move", probe)

    def test_what_is_on_the_screen_is_reported_in_its_place(self):
        praxis = self.start()
        praxis.enter_module(3)
        praxis.choose_tab(4)
        self.assertNotIn("Preis", praxis.names("table column header"))
        praxis.click("Docpane Tab #3", "page tab")
        praxis.settled("Preis", "table column header")

        items = list(praxis.items())
        shown = {(item.role, item.name) for item in items}
        self.assertLessEqual({("radio button", "ShortCut #8"), ("page tab", "Ribbon Tab #7"), ("panel", "Rechnung"),
                              ("push button", "Rechnung Hinzufügen"), ("check box", "Multiplikator"),
                              ("panel", "Test #1"), ("panel", "Docpane Tab #3"), ("page tab", "Docpane Tab #6"),
                              ("table column header", "Fälligkeit")}, shown)
        hidden = {"Ribbon Tab #1", "Adresse Hinzufügen", "Krankenblatt Drucken", "Kurzbezeichnung", "Test #2",
                  "Docpane Tab #1", "Style Blue"}
        self.assertFalse(hidden & {item.name for item in items})
        for item in items:
            if item.role in NAMED_ROLES:
                self.assertTrue(item.name and item.width > 0 and item.height > 0, item)
                self.assertTrue(0 <= item.centre[0] < self.screen[0] and 0 <= item.centre[1] < self.screen[1], item)

        praxis.click("Anwendungsmenü")
        praxis.find("Benutzerdaten", "menu item")
        praxis.find("Beenden\tF11", "menu item")
        praxis.press("Escape")
        self.assert_closes_quietly(praxis)

    def test_tab_key_goes_round_the_fullest_view(self):
        praxis = self.start()
        while self.focused(praxis).name != "ShortCut #1":
            before = self.focused(praxis)
            praxis.press("Tab")
            self.focused(praxis, other_than=before)
        praxis.press("Down", "Down", "ctrl+a")
        praxis.find("Ribbon Tab #4", "page tab", "selected")

        stops = [self.focused(praxis)]
        while len(stops) == 1 or stops[-1].rect != stops[0].rect:
            self.assertNotIn(stops[-1], stops[1:-1], [stop.name for stop in stops])
            praxis.press("Tab")
            stops.append(self.focused(praxis, other_than=stops[-1]))
        self.assertLessEqual({"Anwendungsmenü", "View", "Ribbon Tab #4", "Rechnung Hinzufügen", "Behandlungstag",
                              "Einträge", "Rechnungen des Patienten", "Docpane Tab #2"}, {s.name for s in stops})
        self.assert_closes_quietly(praxis)

"""The album's layouts: the title's album button, the book (six pieces a page
on two rows of shelves, the page arrows, the page number, the empty album's
page and the notice of a full album), a piece shown large with its words and
buttons, and the question before a piece leaves. Positions are those of the
pictures in resources/pictures/album.py."""

from layout.doc import node, scene, sprite

INK = [90, 52, 112, 255]
SOFT = [140, 106, 168, 255]
CORAL_DEEP = [230, 90, 85, 255]

BOOK_W, BOOK_H = 940, 600
COLUMNS = (170, 470, 770)
ROWS = (300, 90)           # the shelves' tops, in the book's space
SLOT_W, SLOT_H = 230, 165  # the box a piece is fitted into, standing on its shelf


def label(name, text, at, size, colour=INK, area=(0, 0), **props):
    return {"type": "label", "name": name, "text": text, "font_size": size, "text_color": colour,
            "text_area": list(area), "position": [at[0], at[1]], **props}


def slots():
    out = []
    n = 0
    for row in ROWS:
        for x in COLUMNS:
            n += 1
            out.append(sprite(f"shelf{n}", "album/shelf.png", (x, row - 14)))
            out.append(node(f"slot{n}", tag=n, size=[SLOT_W, SLOT_H], anchor=[0.5, 0],
                            position=[x, row]))
    return out


def book():
    children = slots() + [
        label("title", "My album", (BOOK_W / 2, 496), 30),
        label("page", "1 / 1", (BOOK_W / 2, 50), 22, SOFT),
        label("notice", "", (BOOK_W / 2, 496), 22, CORAL_DEEP, (760, 0), visible=False),
        node("empty", sprite("picture", "album/empty.png", (0, 80)),
             label("text", "", (0, -80), 26, INK, (700, 0)),
             sprite("go", "album/go.png", (0, -190)),
             position=[BOOK_W / 2, 300], visible=False),
        sprite("left", "album/left.png", (34, 250)),
        sprite("right", "album/right.png", (BOOK_W - 34, 250)),
        sprite("close", "album/close.png", (BOOK_W - 40, BOOK_H - 66)),
    ]
    return scene(sprite("book", "album/book.png", (512, 330), *children))


def piece():
    words = [
        label("kind", "", (690, 470), 34, INK, (360, 0)),
        label("customer", "", (690, 412), 24, INK, (360, 0)),
        label("date", "", (690, 370), 20, SOFT, (360, 0)),
        label("choices", "", (690, 260), 20, INK, (360, 170)),
        label("photo", "", (690, 158), 18, SOFT, (360, 0)),
    ]
    buttons = [sprite("save", "album/save.png", (570, 82)), sprite("send", "album/send.png", (690, 82)),
               sprite("remove", "album/remove.png", (810, 82)), sprite("back", "album/back.png", (856, 510))]
    return scene(sprite("big", "album/big.png", (512, 340),
                        node("stage", size=[400, 420], anchor=[0.5, 0.5], position=[260, 280]), *words, *buttons))


def question():
    return scene(sprite("question", "album/question.png", (512, 340),
                        label("text", "", (280, 165), 26, INK, (470, 0)),
                        sprite("yes", "album/yes.png", (150, 70)), sprite("no", "album/no.png", (410, 70))))


def title_button():
    return scene(sprite("album", "album/album_btn.png", (60, 60)))


def scenes():
    return {
        "album/album.csb": book(),
        "album/zuopin.csb": piece(),
        "album/queren.csb": question(),
        "album/album_btn.csb": title_button(),
    }

/* Loads the generated art through SDL2_image's own SVG reader (the one the game uses) and
 * writes PNG previews, so what we look at is what the player gets.
 *
 *   check verify                      every catalogued frame loads at 1x and 2x, right size
 *   check sheet OUT.png SCALE [NAME...]  contact sheet (all sprites, or the named ones/prefixes)
 *   check scene FILE OUT.png SCALE    compose a mock screen from a placement list:
 *       S name frame x y              sprite with its origin at scene (x, y)
 *       M name frame x y              same, mirrored left-right around the origin
 *       F font x y text               sprite-font text, left edge x, top y
 *       T size 0xRRGGBB cx cy text    caption-style text centred at (cx, cy)
 *
 * Run from the repository root.  Captions from assets/sprites/captions.def are drawn on the
 * sprites when SDL2_ttf and the Quicksand font are present.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAXS 256
#define MAXC 512

/* w and h are the frame size at 1x, and (ox, oy) is the origin inside it, counted from the
   top-left corner. With ox 30, a sprite placed at scene x 200 has its left edge at 170. */
typedef struct {
  char name[64];
  int frames, w, h, ox, oy;
} Sprite;

/* frame -1 puts the caption on every frame of the sprite. size, cx and cy are in 1x pixels, with
   the centre counted from the frame's top-left corner; draw_captions scales them. */
typedef struct {
  char sprite[64];
  int frame;
  char text[128];
  int size;
  unsigned color;
  int cx, cy;
} Caption;

static Sprite sprites[MAXS];
static int nsprites;
static Caption caps[MAXC];
static int ncaps;
/* Advance widths in 1x pixels: row 0 belongs to fuente1, row 1 to whatever other font name turns
   up. */
static int widths[2][26];
static const char* font_path = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

/* Every command reads the sprite table, so a missing catalogue ends the program with status 2,
   while captions and widths are optional. Lines that don't parse as a full SPRITE entry are
   skipped, as are entries past MAXS. */
static void load_catalogue(void) {
  FILE* f = fopen("assets/sprites/catalogue.def", "r");
  char line[512];
  if (!f) {
    fprintf(stderr, "no catalogue (run from the repository root)\n");
    exit(2);
  }
  while (fgets(line, sizeof line, f)) {
    Sprite s;
    /* The 63 in the pattern leaves room for the terminator in name[64]; change the two together. */
    if (sscanf(line, "SPRITE(%63[^,], %d, %d, %d, %d, %d)", s.name, &s.frames, &s.w, &s.h, &s.ox,
               &s.oy) == 6 &&
        nsprites < MAXS)
      sprites[nsprites++] = s;
  }
  fclose(f);
}

static void load_captions(void) {
  FILE* f = fopen("assets/sprites/captions.def", "r");
  char line[512];
  if (!f) return;
  while (fgets(line, sizeof line, f)) {
    Caption c;
    if (sscanf(line, "CAPTION(%63[^,], %d, \"%127[^\"]\", %d, %x, %d, %d)", c.sprite, &c.frame,
               c.text, &c.size, &c.color, &c.cx, &c.cy) == 7 &&
        ncaps < MAXC)
      caps[ncaps++] = c;
  }
  fclose(f);
}

static void load_widths(void) {
  FILE* f = fopen("assets/sprites/font_widths.def", "r");
  char line[256], font[32];
  int i, w;
  if (!f) return;
  /* The index is checked before it is used, since widths has 26 places per font. */
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "GLYPH(%31[^,], %d, %d)", font, &i, &w) == 3 && i >= 0 && i < 26)
      widths[strcmp(font, "fuente1") == 0 ? 0 : 1][i] = w;
  fclose(f);
}

static Sprite* find(const char* name) {
  for (int i = 0; i < nsprites; ++i)
    if (strcmp(sprites[i].name, name) == 0) return &sprites[i];
  return NULL;
}

/* Returns a new surface that the caller must free, or NULL after printing the reason. Nothing is
   cached, so each call reads the SVG again. */
static SDL_Surface* load_frame(const Sprite* s, int frame, int scale) {
  char path[256];
  snprintf(path, sizeof path, "assets/sprites/%s/%d.svg", s->name, frame);
  SDL_RWops* rw = SDL_RWFromFile(path, "rb");
  if (!rw) {
    fprintf(stderr, "missing %s\n", path);
    return NULL;
  }
  SDL_Surface* img = IMG_LoadSizedSVG_RW(rw, s->w * scale, s->h * scale);
  /* The SVG loader leaves the stream open, so it is closed here before the result is looked at, on
     success and failure alike. */
  SDL_RWclose(rw);
  if (!img) {
    fprintf(stderr, "cannot load %s: %s\n", path, IMG_GetError());
    return NULL;
  }
  /* Layout and origins are reckoned from the catalogue's w and h, so a picture of another size
     counts as a failure: a 40x30 sprite at scale 2 must come out as 80x60. */
  if (img->w != s->w * scale || img->h != s->h * scale) {
    fprintf(stderr, "%s is %dx%d, wanted %dx%d\n", path, img->w, img->h, s->w * scale,
            s->h * scale);
    SDL_FreeSurface(img);
    return NULL;
  }
  SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
  return img;
}

/* size and position are already in output pixels. Text is quietly left out when the font can't be
   opened, so previews still work without it. */
static void draw_text(SDL_Surface* dst, const char* text, int size, unsigned color, int cx,
                      int cy) {
  /* Fonts are opened once per pixel size and kept for the whole run. The size is the index, hence
     the range check that follows. */
  static TTF_Font* cache[200];
  if (size <= 0 || size >= 200) return;
  if (!cache[size]) cache[size] = TTF_OpenFont(font_path, size);
  if (!cache[size]) return;
  /* Splits 0xRRGGBB into bytes: 0xFF8000 gives 255, 128, 0. */
  SDL_Color c = {(color >> 16) & 255, (color >> 8) & 255, color & 255, 255};
  SDL_Surface* t = TTF_RenderUTF8_Blended(cache[size], text, c);
  if (!t) return;
  /* Moves from centre to corner: text 40 wide centred at 100 starts at 80. Blitting ignores the
     width and height given here. */
  SDL_Rect r = {cx - t->w / 2, cy - t->h / 2, 0, 0};
  SDL_BlitSurface(t, NULL, dst, &r);
  SDL_FreeSurface(t);
}

/* x and y are the frame's top-left corner in output pixels, already scaled, whereas the caption's
   own numbers still need scale. */
static void draw_captions(SDL_Surface* dst, const Sprite* s, int frame, int x, int y, int scale) {
  for (int i = 0; i < ncaps; ++i)
    if (strcmp(caps[i].sprite, s->name) == 0 && (caps[i].frame == -1 || caps[i].frame == frame))
      draw_text(dst, caps[i].text, caps[i].size * scale, caps[i].color, x + caps[i].cx * scale,
                y + caps[i].cy * scale);
}

/* Counts each frame at each scale as one load, so a sprite with 3 frames adds 6 to the total. It
   carries on after a failure to report them all, and returns 1 if there was one. */
static int verify(void) {
  int bad = 0, total = 0;
  for (int i = 0; i < nsprites; ++i)
    for (int f = 0; f < sprites[i].frames; ++f)
      for (int scale = 1; scale <= 2; ++scale) {
        SDL_Surface* img = load_frame(&sprites[i], f, scale);
        ++total;
        if (!img) {
          ++bad;
          continue;
        }
        /* a picture with no ink at all means the reader dropped everything */
        Uint32* px = (Uint32*)img->pixels;
        int ink = 0;
        SDL_LockSurface(img);
        /* Stops at the first pixel with some alpha; colour doesn't matter. */
        for (int k = 0; k < img->w * img->h && !ink; ++k)
          if ((px[k] & img->format->Amask) != 0) ink = 1;
        SDL_UnlockSurface(img);
        /* Frame 0 of the two fonts is the space character (see draw_font), so it may be empty. */
        if (!ink && !(strcmp(sprites[i].name, "fuente1") == 0 && f == 0) &&
            !(strcmp(sprites[i].name, "fuente2") == 0 && f == 0)) {
          fprintf(stderr, "%s frame %d renders empty\n", sprites[i].name, f);
          ++bad;
        }
        SDL_FreeSurface(img);
      }
  printf("%d loads, %d bad\n", total, bad);
  return bad ? 1 : 0;
}

/* With no names given everything matches. A trailing * makes a prefix: "mesa*" matches "mesa1",
   while "mesa" matches only itself. */
static int wanted(const char* name, int argc, char** argv) {
  if (argc == 0) return 1;
  for (int i = 0; i < argc; ++i) {
    size_t n = strlen(argv[i]);
    if (argv[i][n - 1] == '*' ? strncmp(name, argv[i], n - 1) == 0 : strcmp(name, argv[i]) == 0)
      return 1;
  }
  return 0;
}

/* Alternates two greys by the parity of column plus row: square (1, 0) is light, (1, 1) dark.
   Squares that overhang the edge are clipped by SDL. */
static void checker(SDL_Surface* dst) {
  for (int y = 0; y < dst->h; y += 16)
    for (int x = 0; x < dst->w; x += 16) {
      SDL_Rect r = {x, y, 16, 16};
      int on = ((x / 16) + (y / 16)) & 1;
      SDL_FillRect(dst, &r,
                   SDL_MapRGB(dst->format, on ? 200 : 180, on ? 205 : 185, on ? 215 : 195));
    }
}

static int sheet(const char* out, int scale, int argc, char** argv) {
  const int maxw = 1800, pad = 6;
  int x = pad, y = pad, rowh = 0, bad = 0;
  /* first pass for the height */
  for (int pass = 0; pass < 2; ++pass) {
    static SDL_Surface* dst;
    if (pass == 1) {
      /* Pass 0 has left y at the top of the last row and rowh at its height, which gives the full
         height. Both passes must therefore step x, y and rowh identically. */
      dst = SDL_CreateRGBSurfaceWithFormat(0, maxw, y + rowh + pad, 32, SDL_PIXELFORMAT_RGBA32);
      checker(dst);
    }
    x = pad, y = pad, rowh = 0;
    for (int i = 0; i < nsprites; ++i) {
      Sprite* s = &sprites[i];
      if (!wanted(s->name, argc, argv)) continue;
      for (int f = 0; f < s->frames; ++f) {
        int w = s->w * scale, h = s->h * scale;
        /* At scale 1, sprites 400 wide start at 6, 412, 818 and 1224; the fifth would end past
           1800 and wraps. The x > pad test keeps a sprite wider than the sheet from leaving an
           empty row. */
        if (x + w + pad > maxw && x > pad) {
          x = pad;
          y += rowh + pad;
          rowh = 0;
        }
        if (pass == 1) {
          SDL_Surface* img = load_frame(s, f, scale);
          if (img) {
            SDL_Rect r = {x, y, 0, 0};
            SDL_BlitSurface(img, NULL, dst, &r);
            SDL_FreeSurface(img);
            draw_captions(dst, s, f, x, y, scale);
          } else {
            /* The failed frame keeps its gap in the layout, and the sheet is still saved, but the
               exit status becomes 1. */
            ++bad;
          }
        }
        x += w + pad;
        if (h > rowh) rowh = h;
      }
    }
    if (pass == 1) {
      IMG_SavePNG(dst, out);
      SDL_FreeSurface(dst);
    }
  }
  return bad ? 1 : 0;
}

/* x and y are 1x scene pixels and are scaled only when blitting, so the advance from widths is
   added unscaled. */
static void draw_font(SDL_Surface* dst, const char* font, int x, int y, const char* text,
                      int scale) {
  Sprite* s = find(font);
  int fi = strcmp(font, "fuente1") == 0 ? 0 : 1;
  if (!s) return;
  for (const char* p = text; *p; ++p) {
    /* Glyph frames follow ASCII from the space: ' ' is 0, '0' is 16 and '9' is 25. Other
       characters are skipped without moving x. */
    int g = (unsigned char)*p - 32;
    if (g < 0 || g >= 26) continue;
    SDL_Surface* img = load_frame(s, g, scale);
    if (img) {
      SDL_Rect r = {x * scale, y * scale, 0, 0};
      SDL_BlitSurface(img, NULL, dst, &r);
      SDL_FreeSurface(img);
    }
    x += widths[fi][g];
  }
}

/* Lines are painted in file order, so later ones cover earlier ones. Lines that don't parse, or
   whose sprite can't be loaded, are passed over. */
static int scene(const char* file, const char* out, int scale) {
  FILE* f = fopen(file, "r");
  char line[512];
  if (!f) return 2;
  SDL_Surface* dst =
      SDL_CreateRGBSurfaceWithFormat(0, 854 * scale, 480 * scale, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(dst, NULL, SDL_MapRGB(dst->format, 40, 40, 40));
  while (fgets(line, sizeof line, f)) {
    char name[64], text[256];
    int frame, x, y, size;
    unsigned color;
    line[strcspn(line, "\n")] = 0;
    if ((line[0] == 'S' || line[0] == 'M') &&
        sscanf(line + 1, " %63s %d %d %d", name, &frame, &x, &y) == 4) {
      Sprite* s = find(name);
      SDL_Surface* img = s ? load_frame(s, frame, scale) : NULL;
      if (!img) continue;
      int ox = s->ox;
      if (line[0] == 'M') {
        SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, img->w, img->h, 32, img->format->format);
        /* Rows are reached through pitch because a surface row may be longer than its pixels. */
        for (int yy = 0; yy < img->h; ++yy)
          for (int xx = 0; xx < img->w; ++xx)
            ((Uint32*)((Uint8*)m->pixels + yy * m->pitch))[xx] =
                ((Uint32*)((Uint8*)img->pixels + yy * img->pitch))[img->w - 1 - xx];
        SDL_FreeSurface(img);
        img = m;
        SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
        /* The origin flips with the picture: w 100 and ox 30 give 70, so at x 200 the left edge
           moves from 170 to 130. */
        ox = s->w - s->ox;
      }
      SDL_Rect r = {(x - ox) * scale, (y - s->oy) * scale, 0, 0};
      SDL_BlitSurface(img, NULL, dst, &r);
      SDL_FreeSurface(img);
      /* Captions are drawn on unmirrored sprites only. */
      if (line[0] == 'S')
        draw_captions(dst, s, frame, (x - ox) * scale, (y - s->oy) * scale, scale);
    } else if (line[0] == 'F' &&
               sscanf(line + 1, " %63s %d %d %255[^\n]", name, &x, &y, text) == 4) {
      draw_font(dst, name, x, y, text, scale);
    } else if (line[0] == 'T' &&
               sscanf(line + 1, " %d %x %d %d %255[^\n]", &size, &color, &x, &y, text) == 5) {
      draw_text(dst, text, size * scale, color, x * scale, y * scale);
    }
  }
  fclose(f);
  IMG_SavePNG(dst, out);
  SDL_FreeSurface(dst);
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: check verify | sheet OUT SCALE [NAME...] | scene FILE OUT SCALE\n");
    return 2;
  }
  /* Drawing goes to surfaces in memory, so no SDL subsystem is started. */
  SDL_Init(0);
  TTF_Init();
  load_catalogue();
  load_captions();
  load_widths();
  /* Stays 2 for an unknown command or too few arguments. */
  int rc = 2;
  if (strcmp(argv[1], "verify") == 0) rc = verify();
  if (strcmp(argv[1], "sheet") == 0 && argc >= 4)
    rc = sheet(argv[2], atoi(argv[3]), argc - 4, argv + 4);
  if (strcmp(argv[1], "scene") == 0 && argc >= 5) rc = scene(argv[2], argv[3], atoi(argv[4]));
  TTF_Quit();
  SDL_Quit();
  return rc;
}

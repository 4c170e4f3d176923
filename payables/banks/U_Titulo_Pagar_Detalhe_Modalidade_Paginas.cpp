// The thirteen bank pages of the payment-modality screen: each page's top
// (form-of-posting selector, value, favoured party) and its sub-pages with
// the controls bound to the payment row. Controls flow down the sub-page in
// two columns; the set-up routines show and hide them by name.
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade_CodigoBarra.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ComPortUi.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <algorithm>
#include <limits>

namespace kaldo {

using namespace vcl;
using modalidade::TListaCodigos;

namespace {

// The flow also uses it as the wrap step and as the default width of a place, so a row of controls
// should end within 476. The contributor row, for example, has edits of 150 and 300 with a gap of
// 10 and ends at 460.
constexpr int kColuna = 476;     // width of one column of a sub-page
// Height at which the flow starts a new column. It is a fixed budget and is not read from the
// sheet, whose real height comes from its alignment. Itau() works with 40 less.
constexpr int kAlturaSubPagina = 420;
// Height of one row of radio buttons. Group heights are computed as rows times this plus 24 for
// the frame and caption, so a group of three rows takes 3 * 19 + 24 = 81.
constexpr int kLinhaRadio = 19;

// Captions, names and field names are written as narrow literals with accented letters, so they
// have to be decoded as UTF-8. Decoding them as Latin-1 would turn one accented letter into two
// characters on screen.
QString S(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Builds the pages; one instance for the whole construction.
struct ConstrutorPaginas {
    // The screen is passed to Make for the controls built here, and it is also where their names
    // are looked up later. The thirteen pages therefore share one set of names, which is why most
    // names carry a bank suffix. A repeated name would make FindComponent ambiguous.
    TF_Titulo_Pagar_Detalhe_Modalidade* f;
    // Default source of the bound controls. It is null when the screen has no Modalidades(), and
    // the controls are then built with a null source.
    TDataSource* ds;       // the payment row
    // Used for the few controls that show the title instead of the payment row. It can be null,
    // and Edit then falls back to ds because it treats a null source as not given.
    TDataSource* titulo;   // the browse's current title

    // ---- the flow of the current sub-page
    TWinControl* pai = nullptr;
    // Next free place of the flow, relative to pai. The 4 is the margin of the sub-page, and Lugar
    // also reads y == 4 as the sign of an empty column.
    int x = 4, y = 4;
    // Wrap limit of the current flow. Inicia leaves it alone, so code that changes it must put it
    // back: Agrupa does so on its way out and Itau() at its end.
    int alturaMax = kAlturaSubPagina;

    // Points the flow at a new parent and returns it to the top left. Sub calls it, so whatever is
    // built after a Sub lands on that sheet until the next Sub. The wrap limit carries over from
    // one sheet to the next.
    void Inicia(TWinControl* p) {
        pai = p;
        x = 4;
        y = 4;
    }
    // A place of the given height in the flow, wrapping to the next column.
    TBounds Lugar(int altura, int largura = kColuna) {
        // With the limit at 420 and y at 400, a place of 40 would end at 440, so it moves to x =
        // 488, y = 4 and leaves y at 48. The y > 4 test keeps a place taller than the whole column
        // in the column it starts, instead of skipping an empty one.
        if (y + altura > alturaMax && y > 4) {
            // The step is the full column width plus a gutter of 8, whatever the width of the
            // place being put there. A narrow control such as the 200 wide FGTS box still uses up
            // a whole row of its column.
            x += kColuna + 8;
            y = 4;
        }
        TBounds b{x, y, largura, altura};
        // Leaves a gap of 4 below the place. Agrupa takes this same gap off again when it measures
        // its contents, so the two numbers have to change together.
        y += altura + 4;
        return b;
    }

    // Places a panel at fixed bounds under a given parent and leaves the flow untouched. The
    // caption and bevel are cleared so that the panel acts as a plain container that can be shown,
    // hidden or disabled as one.
    TPanel* Painel(TWinControl* p, const QString& nome, TBounds b) {
        auto* pn = Make<TPanel>(f, p, nome, b);
        pn->SetCaption(QString());
        pn->SetBevelOuter(bvNone);
        return pn;
    }
    // Same panel, but placed by the flow: it takes the next free place under pai and moves the
    // flow on. Calling it for a control that sits inside another panel would leave a hole in the
    // sub-page.
    TPanel* Bloco(const QString& nome, int altura) { return Painel(pai, nome, Lugar(altura)); }
    // A panel in the flow holding what `corpo` builds, stacked in one column
    // and as tall as its contents.
    template <class Corpo>
    TPanel* Agrupa(const QString& nome, Corpo corpo) {
        // The flow is saved, turned inward to the new panel while corpo runs, and then put back.
        // The panel has to exist before its contents, as it is their parent, but its height is
        // known only after them, so it starts at 0 and gets its real bounds at the end.
        TWinControl* fora = pai;
        const int fx = x, fy = y, fmax = alturaMax;
        TPanel* p = Painel(fora, nome, {fx, fy, kColuna, 0});
        pai = p;
        x = 0;
        y = 0;
        // Switches wrapping off inside the group. Otherwise a tall group would spill into a second
        // column, which lies outside a panel one column wide.
        alturaMax = std::numeric_limits<int>::max();
        corpo();
        // Removes the gap left after the last item. Contents of 43 and 52 move y to 47 and then to
        // 103, giving a height of 99. An empty corpo leaves y at 0, and the max turns the
        // resulting -4 into 0.
        const int altura = std::max(0, y - 4);
        pai = fora;
        x = fx;
        y = fy;
        alturaMax = fmax;
        // The place is asked for after the outer flow and its limit are back, so the group as a
        // whole decides whether to wrap. That can move it to the next column, which is why the
        // bounds given at creation are replaced here.
        const TBounds b = Lugar(altura);
        p->SetBounds(b.left, b.top, b.width, b.height);
        return p;
    }

    // The size of 10 by 13 is a starting value: automatic sizing is switched on before the caption
    // is set, so the label takes its width from the text. Callers therefore pass a position and no
    // width.
    TLabel* Rotulo(TWinControl* p, const QString& nome, const QString& texto, int l, int t) {
        auto* r = Make<TLabel>(f, p, nome, {l, t, 10, 13});
        r->SetAutoSize(true);
        r->SetCaption(texto);
        return r;
    }
    // Common path for the data-bound controls, including radio groups, check boxes, memos and
    // combos; the class is the template argument and plain TDBEdit is the default. The caller does
    // the class-specific set-up on the returned pointer. A missing or null source means the
    // payment row.
    template <class E = TDBEdit>
    E* Edit(TWinControl* p, const QString& nome, const char* campo, TBounds b, TDataSource* fonte = nullptr) {
        auto* e = Make<E>(f, p, nome, b);
        e->SetDataSource(fonte ? fonte : ds);
        e->SetDataField(S(campo));
        e->SetTabStop(true);
        return e;
    }

    // One labelled edit per cell, side by side, each label above its edit.
    struct Cel {
        // Cells are filled by position in the calls below, as in {"UF", name,
        // "UNIDADE_FEDERATIVA", 30, 1}. Reordering these members, or putting a new one in the
        // middle, would shift the values of those lists.
        const char* rotulo;
        QString nome;
        const char* campo;   // null: an unbound edit
        int largura;
        int tipo = 0;        // 0 text, 1 upper-case text, 2 number, 3 date
    };
    // The label stands at the top and the edit from 15 to 36, inside a panel of 40. Cells of 110,
    // 30, 80 and 80 start at 0, 120, 160 and 250. Nothing checks that the row fits the column, so
    // the caller chooses widths that do. The panel is returned so that more controls can be added
    // to it.
    TPanel* Linha(const QString& painel, std::initializer_list<Cel> cels) {
        TPanel* p = Bloco(painel, 40);
        int l = 0;
        for (const Cel& c : cels) {
            const QString rotulo = QStringLiteral("lbl_") + c.nome;
            Rotulo(p, rotulo, S(c.rotulo), l, 0);
            const TBounds b{l, 15, c.largura, 21};
            if (!c.campo) {
                auto* e = Make<TEdit>(f, p, c.nome, b);
                e->SetTabStop(true);
            } else if (c.tipo == 2) {
                // Amounts are shown with two decimals. This goes through the returned pointer
                // because the setting belongs to the numeric edit and not to the common Edit path.
                Edit<TDBNumEdit>(p, c.nome, c.campo, b)->SetDecimals(2);
            } else if (c.tipo == 3) {
                Edit<TDBDateEdit>(p, c.nome, c.campo, b);
            } else {
                auto* e = Edit(p, c.nome, c.campo, b);
                // Upper case is a matter of the edit's typing mode, so it is set for type 1 and
                // left alone for type 0, where the text keeps the case it was typed in.
                if (c.tipo == 1) e->SetCharCase(ecUpperCase);
            }
            l += c.largura + 10;
        }
        return p;
    }

    // Division rounded up: 7 items in 2 columns need (7 + 1) / 2 = 4 rows, and 8 items need 4 as
    // well. The column count must be at least 1. No items give 0 rows, which leaves a group of 24
    // for its frame.
    static int Linhas(int itens, int colunas) { return (itens + colunas - 1) / colunas; }
    // Picks the columns from the longest text and the number of items. Five items of at most 11
    // characters go in 4 columns; four such items go in 2; a text of 27 characters forces a single
    // column. Editing a list can therefore change the height of its group and move what follows
    // it.
    static int Colunas(const TListaCodigos& lista) {
        qsizetype maior = 0;
        // Lengths are measured on the decoded string. In UTF-8 an accented letter takes two bytes,
        // so counting bytes would make Portuguese texts look longer than they are drawn and cost
        // them a column.
        for (const auto& i : lista) maior = std::max(maior, QString::fromUtf8(i.texto).size());
        if (maior <= 11 && lista.size() > 4) return 4;
        return maior <= 26 ? 2 : 1;
    }
    // A coded radio group of the row (the cx kind) in the flow or at a place.
    TcxDBRadioGroup* Grupo(TWinControl* p, const QString& nome, const char* campo, const char* titulo,
                           const TListaCodigos& lista, TBounds b, int colunas) {
        // Takes explicit bounds and columns, so it serves groups that fill a panel of their own.
        // The caller has to make the height fit the rows, as nothing here adjusts it.
        auto* g = Edit<TcxDBRadioGroup>(p, nome, campo, b);
        g->SetCaption(S(titulo));
        g->Properties()->SetColumns(colunas);
        // The text is what the user sees and the code is the value tied to it in the bound field.
        // The buttons follow the order of the list.
        for (const auto& i : lista) g->Properties()->Add(S(i.texto), S(i.codigo));
        return g;
    }
    // Flow version: it works out the height from the list and then hands over to the version with
    // bounds. A column count of 0 means choose by text length; callers give a number to force a
    // layout, as with the service lists shown in one column.
    TcxDBRadioGroup* Grupo(const QString& nome, const char* campo, const char* titulo, const TListaCodigos& lista,
                           int colunas = 0) {
        if (colunas == 0) colunas = Colunas(lista);
        // The height must use the same column count that the group gets. Five items in 2 columns
        // need 3 * 19 + 24 = 81, while the same items in 4 columns need 62; mixing the two would
        // cut off rows or leave a gap.
        return Grupo(pai, nome, campo, titulo, lista, Lugar(Linhas(static_cast<int>(lista.size()), colunas) * kLinhaRadio + 24),
                     colunas);
    }
    // The older radio group (items and values).
    TDBRadioGroup* GrupoV(const QString& nome, const char* campo, const char* titulo, const TListaCodigos& lista,
                          TDataSource* fonte = nullptr) {
        // The column count is always derived here, with no way to force it as in Grupo. It is
        // computed before the control is made because the height of the place depends on it.
        const int colunas = Colunas(lista);
        auto* g = Edit<TDBRadioGroup>(pai, nome, campo,
                                      Lugar(Linhas(static_cast<int>(lista.size()), colunas) * kLinhaRadio + 24), fonte);
        g->SetCaption(S(titulo));
        g->SetColumns(colunas);
        // Items and Values are two parallel lists matched by index, so both are filled in the same
        // pass. Adding to one alone would tie the later texts to the wrong codes.
        for (const auto& i : lista) {
            g->Items()->Add(S(i.texto));
            g->Values()->Add(S(i.codigo));
        }
        return g;
    }
    // The box writes 1 or 0 to the row as text. Its change handler is left to the caller, because
    // only some banks' pages have this box; they attach it through Properties() right after this
    // returns.
    TcxDBCheckBox* FGTS(const QString& nome) {
        auto* c = Edit<TcxDBCheckBox>(pai, nome, "PAGAMENTO_FGTS", Lugar(19, 200));
        c->SetCaption(QStringLiteral("Pagamento de FGTS"));
        c->SetValueChecked(QStringLiteral("1"));
        c->SetValueUnchecked(QStringLiteral("0"));
        return c;
    }
    // The panel is 16 taller than the memo: 15 for the label above it and 1 below. A memo of 36
    // gives a panel of 52 with the memo from 15 to 51. Label and panel names derive from the
    // memo's name.
    TDBMemo* Memo(const QString& nome, const char* campo, const char* rotulo, int altura) {
        TPanel* p = Bloco(QStringLiteral("pnl_") + nome, altura + 16);
        Rotulo(p, QStringLiteral("lbl_") + nome, S(rotulo), 0, 0);
        return Edit<TDBMemo>(p, nome, campo, {0, 15, kColuna, altura});
    }

    // The page's form-of-posting selector, value and favoured party.
    struct Topo {
        // Handles for the bank's method, which copies the ones its set-up needs into fields of the
        // screen. The panels nest: dados lies in favorecido, and favorecido lies in topo.
        TPanel* topo;
        TPanel* favorecido;
        TPanel* dados;
        TcxDBRadioGroup* tipoPessoa;
    };
    Topo Cabecalho(TTabSheet* aba, const char* suf, TWinControl*& seletor, bool lista, const QString& nomeSeletor,
                   const QString& nomeValor, const QString& nomeFavorecido, const QString& nomeDados,
                   const QString& nomeTipoPessoa, bool fisicaComBranco) {
        // The selector goes out through a reference to the base class because its real class
        // depends on lista: a lookup combo when true, a plain combo when false. The callers cast
        // it back with static_cast, which checks nothing at run time, so the flag and the cast
        // have to be changed together.
        Topo t{};
        // The height of 92 covers the selector row and the favoured party panel, which runs from
        // 44 to 88. SubPaginas starts at the same 92.
        t.topo = Painel(aba, QStringLiteral("pnlTopo%1").arg(S(suf)), {0, 0, 984, 92});
        t.topo->SetAlign(alTop);
        Rotulo(t.topo, QStringLiteral("lblFormaLancamento%1").arg(S(suf)), QStringLiteral("Forma de Lançamento"), 8, 4);
        // The two selectors bind to different columns. The lookup stores the code in
        // MODALIDADE_PAGAMENTO and shows descriptions from its own list source; the plain combo
        // holds the description itself, so its item texts have to match what DESCRICAO_MODALIDADE
        // contains.
        if (lista) {
            auto* c = Edit<TDBLookupComboBox>(t.topo, nomeSeletor, "MODALIDADE_PAGAMENTO", {8, 19, 440, 21});
            c->SetListSource(f->DS_ModalidadePagFor);
            c->SetKeyField(QStringLiteral("MODALIDADE_PAGAMENTO"));
            c->SetListField(QStringLiteral("DESCRICAO_MODALIDADE"));
            seletor = c;
        } else {
            auto* c = Edit<TDBComboBox>(t.topo, nomeSeletor, "DESCRICAO_MODALIDADE", {8, 19, 440, 21});
            // The user can pick but not type here. The items are added by the bank's method after
            // this returns, and Pagfor() and HSBC() then change the style to one that accepts
            // typing.
            c->SetStyle(csDropDownList);
            seletor = c;
        }
        Rotulo(t.topo, QStringLiteral("lblValor%1").arg(S(suf)), QStringLiteral("Valor"), 460, 4);
        Edit<TDBNumEdit>(t.topo, nomeValor, "VALOR", {460, 19, 110, 21})->SetDecimals(2);
        // Holds both the name and the document number, so hiding it takes the whole favoured party
        // away. Hiding dados alone leaves the name in view.
        t.favorecido = Painel(t.topo, nomeFavorecido, {0, 44, 984, 44});
        Rotulo(t.favorecido, QStringLiteral("lblFavorecido%1").arg(S(suf)), QStringLiteral("Favorecido"), 8, 0);
        Edit(t.favorecido, QStringLiteral("edtFavorecido%1").arg(S(suf)), "RAZAO_SOCIAL_FAVORECIDO", {8, 15, 440, 21})
            ->SetCharCase(ecUpperCase);
        t.dados = Painel(t.favorecido, nomeDados, {456, 0, 520, 44});
        // Built with an empty caption to fit the 44 high strip beside the name. The flag decides
        // which of two item lists the group offers; the bound field is the same in both cases.
        t.tipoPessoa = Grupo(t.dados, nomeTipoPessoa, "TIPO_PESSOA_FAVORECIDO", "",
                             fisicaComBranco ? modalidade::kTipoPessoaBlank : modalidade::kTipoPessoa,
                             {0, 0, 180, 42}, 2);
        Rotulo(t.dados, QStringLiteral("lblCnpjFavorecido%1").arg(S(suf)), QStringLiteral("CNPJ/CPF"), 190, 0);
        Edit(t.dados, QStringLiteral("edtCnpjFavorecido%1").arg(S(suf)), "CNPJ_CPF_FAVORECIDO", {190, 15, 160, 21});
        return t;
    }

    // The sub-pages fill whatever the top-aligned panels leave free, so the size given here is
    // just a starting point. That is how the extra panel of Itau() can push them down without
    // other bounds being changed.
    TPageControl* SubPaginas(TTabSheet* aba, const QString& nome) {
        auto* pc = Make<TPageControl>(f, aba, nome, {0, 92, 984, 460});
        pc->SetAlign(alClient);
        return pc;
    }
    // Attaches the sheet to its control and then moves the flow to it. The sheets are added in
    // call order. It must come before the first flow call for the sheet, as otherwise the controls
    // would go on the previous one.
    TTabSheet* Sub(TPageControl* pc, const QString& nome, const char* titulo) {
        auto* t = Make<TTabSheet>(f, nome);
        t->SetPageControl(pc);
        t->SetCaption(S(titulo));
        Inicia(t);
        return t;
    }

    // The favoured party's bank: edit, search button and the bank's name.
    TDBEdit* BancoFornecedor(const QString& painel, const QString& nome, TSpeedButton*& busca, const QString& nomeBusca) {
        // Panel with the code edit, its search button and the bank name read from the row. The
        // button goes out through busca: some callers pass a field of the screen to keep it,
        // others a local that the next call overwrites, in which case the button is still
        // reachable by name.
        TPanel* p = Bloco(painel, 40);
        Rotulo(p, QStringLiteral("lbl_") + nome, QStringLiteral("Banco do Fornecedor"), 0, 0);
        TDBEdit* e = Edit(p, nome, "CODIGO_BANCO_FORNECEDOR", {0, 15, 60, 21});
        busca = Make<TSpeedButton>(f, p, nomeBusca, {62, 15, 23, 21});
        busca->SetCaption(QStringLiteral("..."));
        busca->SetHint(QStringLiteral("Pesquisa Banco"));
        // Read-only text bound to BANCO_CREDITO of the payment row, so the name follows the row
        // and not the characters being typed in the code edit.
        auto* nomeBanco = Make<TDBText>(f, p, QStringLiteral("txt_") + nome, {92, 19, 380, 13});
        nomeBanco->SetDataSource(ds);
        nomeBanco->SetDataField(QStringLiteral("BANCO_CREDITO"));
        return e;
    }
    // Agency, its digit, account, its digit; the four edits and their labels.
    void Conta(const char* suf, const QString& ag, const QString& dag, const QString& cc, const QString& dcc) {
        // Nothing is returned, so callers that need the edits look them up by name right
        // afterwards. The suffix keeps panel and label names apart where one page has two of these
        // rows, as with Pagfor and DocPagfor.
        TPanel* p = Bloco(QStringLiteral("pnlConta%1").arg(S(suf)), 40);
        struct C {
            const char* rotulo;
            QString nome;
            const char* campo;
            int largura;
            QString nomeRotulo;
        };
        // The label names are spelled out because two cells share the caption Dígito, and each
        // label needs a name of its own. The order here is also the order on screen.
        const C cs[] = {{"Agência", ag, "CODIGO_AGENCIA_FORNECEDOR", 70, QStringLiteral("lblAgForn%1").arg(S(suf))},
                        {"Dígito", dag, "DIGITO_AGENCIA_FORNECEDOR", 40, QStringLiteral("lblDigAgForn%1").arg(S(suf))},
                        {"Conta Corrente", cc, "CONTA_CORRENTE_FORNECEDOR", 110, QStringLiteral("lblContaForn%1").arg(S(suf))},
                        {"Dígito", dcc, "DIGITO_CONTA_FORNECEDOR", 40, QStringLiteral("lblDigContaForn%1").arg(S(suf))}};
        int l = 0;
        for (const C& c : cs) {
            Rotulo(p, c.nomeRotulo, S(c.rotulo), l, 0);
            Edit(p, c.nome, c.campo, {l, 15, c.largura, 21});
            // A cell takes at least 90, so the label above a narrow digit edit does not run into
            // the next one. The four cells start at 0, 100, 200 and 320, and the row ends at 360.
            l += std::max(c.largura, 90) + 10;
        }
    }
    // Barcode entry of a settlement sub-page: layout choice and the 47-character
    // edit, its clear button and the reader's lamp with its label.
    void EntradaCodigoBarra(const QString& layout, const QString& entrada, const QString& rotulo = QString()) {
        // Starts on the first choice, the barcode. The group is unbound: it tells how the entry is
        // to be read and is not stored with the payment row.
        auto* rg = Make<TRadioGroup>(f, pai, layout, Lugar(44, 300));
        rg->SetCaption(QStringLiteral(" Tipo Lay-Out "));
        rg->SetColumns(2);
        rg->Items()->Add(QStringLiteral("Código de Barra"));
        rg->Items()->Add(QStringLiteral("Linha Digitável"));
        rg->SetItemIndex(0);
        // With no entry name the job ends at the layout choice. ContasComCodigoBarra uses this, as
        // it builds a bound barcode edit of its own instead of this unbound one.
        if (entrada.isEmpty()) return;
        TPanel* p = Bloco(QStringLiteral("pnl_") + entrada, 40);
        // Without an explicit label name the usual lbl_ prefix is applied. Callers pass one where
        // the label is known under another name, such as Label230 or lb_Linha_Barra.
        Rotulo(p, rotulo.isEmpty() ? QStringLiteral("lbl_") + entrada : rotulo, QStringLiteral("Código de Barra"), 0, 0);
        auto* e = Make<TEdit>(f, p, entrada, {0, 15, 400, 21});
        e->SetMaxLength(47);
        e->SetTabStop(true);
        // The clear button and the lamp are built only for entries found in the table of readers,
        // which also supplies their names. An entry missing from the table gets a plain edit and
        // no message, so a new settlement page needs its row there as well.
        for (const auto& l : modalidade::kLeitorBoleto) {
            if (entrada != QLatin1String(l.entrada)) continue;
            // The edit is 400 wide, so 402 puts the button 2 to its right, on the same line. The
            // lamp goes above the edit at 250, clear of the label at the left.
            Limpar(p, S(l.limpar), 402, 15);
            Lampada(p, l.lampada, l.rotulo, l.rotuloInicial, 250, 0);
        }
    }
    // A clear button beside a code edit.
    TSpeedButton* Limpar(TWinControl* p, const QString& nome, int l, int t) {
        // The click handler is not set here. The button is returned, though the callers in these
        // pages leave it and rely on its name.
        auto* b = Make<TSpeedButton>(f, p, nome, {l, t, 23, 21});
        b->SetCaption(QStringLiteral("X"));
        b->SetHint(QStringLiteral("Limpar"));
        b->SetShowHint(true);
        return b;
    }
    // The reader's lamp (none without a name) and its label.
    void Lampada(TWinControl* p, const char* lampada, const char* rotulo, const char* texto, int l, int t) {
        // Without a lamp name the label is still built, and at the same offset of 18, so the text
        // lines up with that of the banks that do have a lamp.
        if (lampada) Make<TComLed>(f, p, S(lampada), {l, t, 13, 13});
        Rotulo(p, S(rotulo), S(texto), l + 18, t);
    }
    // The field grid of a settlement sub-page: one label and one edit per field.
    TDBCtrlGrid* GradeCampos(const QString& nome, const QString& edit) {
        // Five rows of 26 plus 4 give a height of 134. The label and edit made below are children
        // of the grid, which repeats them for its records, so their positions count from the top
        // of one row.
        auto* g = Make<TDBCtrlGrid>(f, pai, nome, Lugar(5 * 26 + 4));
        g->SetRowCount(5);
        g->SetPanelHeight(26);
        // The grids of the various banks share this one source. They show the same set of fields,
        // and what is loaded there for one settlement page is visible through the others too.
        g->SetDataSource(f->DS_Grid);
        auto* d = Make<TDBText>(f, g, QStringLiteral("txt_") + edit, {4, 6, 220, 13});
        d->SetDataSource(f->DS_Grid);
        d->SetDataField(QStringLiteral("DESCRICAO_CAMPO"));
        auto* e = Make<TDBEdit>(f, g, edit, {230, 2, 220, 21});
        e->SetDataSource(f->DS_Grid);
        e->SetDataField(QStringLiteral("VALOR_CAMPO"));
        // The builder is gone when the edit is left: hold the screen itself.
        e->OnExit = [tela = f](TObject*) { tela->SetaValorCampoBoleto(false); };
        // The screen keeps the grids in a list, in the order they were built, so it can treat them
        // alike without knowing the name each bank gave its own.
        f->GradesCamposBoleto.push_back(g);
        return g;
    }
    // Barcode type of a settlement sub-page: the type edit, its search, the
    // type's description and, beside the supplier bank, the bank's name.
    void TipoCodBar(const QString& tipo, const QString& busca, const QString& descricao, const QString& nomeBanco) {
        // The type edit stores ID_TIPO_CODBAR, while the description beside it is an unbound label
        // that starts empty. It therefore has to be filled in by code when the type changes,
        // unlike the bank name text, which follows the row by itself.
        TPanel* p = Bloco(QStringLiteral("pnl_") + tipo, 40);
        Rotulo(p, QStringLiteral("lbl_") + tipo, QStringLiteral("Tipo Código de Barras"), 0, 0);
        Edit(p, tipo, "ID_TIPO_CODBAR", {0, 15, 60, 21});
        auto* b = Make<TSpeedButton>(f, p, busca, {62, 15, 23, 21});
        b->SetCaption(QStringLiteral("..."));
        b->SetHint(QStringLiteral("Pesquisa Tipo de Código de Barras"));
        Rotulo(p, descricao, QString(), 92, 19);
        Rotulo(p, nomeBanco, QString(), 92, 19);   // moved beside the supplier bank
    }
    // Bills and taxes with barcode: the barcode, the digitable line in four
    // blocks, the dates and the value of the document, with their clear
    // buttons and the reader's lamp.
    void ContasComCodigoBarra(const char* suf, const QString& layout) {
        // Finds the row of control names for the suffix. The suffix must be in kArrecadacao, since
        // n is used from here on as found; a new bank page of this kind needs its entry in that
        // table first.
        const modalidade::TNomesArrecadacao* n = nullptr;
        for (const auto& a : modalidade::kArrecadacao)
            if (QLatin1String(a.sufixo) == QLatin1String(suf)) n = &a;
        // An empty layout name means take it from the table, as Banrisul() and Sofisa() do. The
        // empty second argument leaves out the unbound barcode edit.
        EntradaCodigoBarra(layout.isEmpty() ? S(n->layout) : layout, QString());
        // Unlike the settlement entry, this barcode is bound to the payment row, so what is typed
        // or read goes into CODIGO_BARRA_BOLETO.
        TPanel* p = Linha(QStringLiteral("pnlCodigoBarra%1").arg(S(suf)), {{"Código de Barras", S(n->codigo), "CODIGO_BARRA_BOLETO", 400}});
        Limpar(p, S(n->limparCodigo), 402, 15);
        Lampada(p, n->lampada, n->rotulo, "Leitor CodBar", 250, 0);
        p = Linha(QStringLiteral("pnlLinhaDigitavel%1").arg(S(suf)),
                  {{"Bloco 1", S(n->blocos[0]), "LINHA_DIGITAVEL_BLOCO1", 95},
                   {"Bloco 2", S(n->blocos[1]), "LINHA_DIGITAVEL_BLOCO2", 95},
                   {"Bloco 3", S(n->blocos[2]), "LINHA_DIGITAVEL_BLOCO3", 95},
                   {"Bloco 4", S(n->blocos[3]), "LINHA_DIGITAVEL_BLOCO4", 95}});
        // Linha returns the panel and not its edits, so the four blocks are fetched by the names
        // just given to them. This has to stay after the Linha call, as the lookup would find
        // nothing before it. Four blocks of 12 hold 48 characters.
        for (const char* b : n->blocos) Achar<TDBEdit>(S(b))->SetMaxLength(12);
        // Four edits of 95 with gaps of 10 start at 0, 105, 210 and 315 and end at 410, so the
        // button at 420 clears the last one. One button serves the whole line.
        Limpar(p, S(n->limparLinha), 420, 15);
        // Dates use type 3 and the amount type 2, which selects the date and numeric edits. The
        // amount is the same VALOR field as in the page's top, so the two edits show one value.
        Linha(QStringLiteral("pnlDatasBoleto%1").arg(S(suf)),
              {{"Vencimento", S(n->vencimento), "DATA_VENCIMENTO_BOLETO", 100, 3},
               {"Pagamento", QStringLiteral("edtDataPagamento%1CtaTriComCodigoBarra").arg(S(suf)), "DATA_PAGAMENTO_BOLETO", 100, 3},
               {"Valor", S(n->valor), "VALOR", 110, 2}});
    }
    // The seal number and its digit are separate fields of the row. The digit edit stands 6 after
    // the number, from 346 to 376, and has no label because it reads as the end of the same entry.
    TPanel* PainelFGTS(const QString& nome, const char* suf) {
        TPanel* p = Bloco(nome, 40);
        Rotulo(p, QStringLiteral("lblIdFGTS%1").arg(S(suf)), QStringLiteral("Identificação do FGTS"), 0, 0);
        Edit(p, QStringLiteral("dbeIdFGTS%1").arg(S(suf)), "ID_FGTS", {0, 15, 160, 21})->SetCharCase(ecUpperCase);
        Rotulo(p, QStringLiteral("lblLacre%1").arg(S(suf)), QStringLiteral("Lacre Conectividade Social"), 180, 0);
        Edit(p, QStringLiteral("dbeLacre%1").arg(S(suf)), "NUMERO_LACRE_CONECT_SOCIAL", {180, 15, 160, 21})
            ->SetCharCase(ecUpperCase);
        Edit(p, QStringLiteral("dbeDigLacre%1").arg(S(suf)), "DIGITO_LACRE_CONECT_SOCIAL", {346, 15, 30, 21})
            ->SetCharCase(ecUpperCase);
        return p;
    }
    // One-cell Linha. The type defaults to 1, upper case, whereas a Cel left without a type is 0;
    // callers pass 0 for free text and times and 2 for amounts.
    TPanel* Um(const QString& painel, const char* rotulo, const QString& nome, const char* campo, int largura,
               int tipo = 1) {
        return Linha(painel, {{rotulo, nome, campo, largura, tipo}});
    }

    // The tax sub-page of a page of the families (BB, Santander, Itau, Real,
    // Unb, Bradesco): contributor, revenue code, then the family panels.
    void Tributo(const char* suf, TPaineisTributo& t, const QString& contribuinte, const TListaCodigos& numeracao,
                 const QString& servico, const TListaCodigos& servicos, bool fgts, bool itauBradesco,
                 const QString& referenciaRotulo, const QString& referenciaEdit, const QString& exercicioPainel,
                 const QString& exercicioRotulo) {
        // The calls run in the order the controls appear, top to bottom and then into the second
        // column. The panels go into t, a group of fields of the screen, so that they can be shown
        // or hidden. Members for panels that a bank does not get are left as they were.
        Grupo(contribuinte, "TIPO_CONTRIBUINTE", "Tipo de Identificação do Contribuinte", numeracao, 4);
        Linha(QStringLiteral("pnlContribuinte%1").arg(S(suf)),
              {{"Identificação Contribuinte", QStringLiteral("dbeIdContribuinte%1").arg(S(suf)), "ID_CONTRIBUINTE", 150, 1},
               {"Nome Contribuinte", QStringLiteral("dbeNomeContribuinte%1").arg(S(suf)), "NOME_CONTRIBUINTE", 300, 1}});
        Um(QStringLiteral("pnlCodigoReceita%1").arg(S(suf)), "Código Receita (Tributo)", QStringLiteral("dbeCodigoReceita%1").arg(S(suf)),
           "CODIGO_RECEITA_TRIBUTO", 80);
        // The names of this panel and its label are parameters because they do not all follow the
        // suffix pattern; Real() uses pnlDataExercicio with no suffix.
        t.pnlDataExercicio = Bloco(exercicioPainel, 40);
        t.lblExercicio = Rotulo(t.pnlDataExercicio, exercicioRotulo, QStringLiteral("Exercício"), 0, 0);
        Edit(t.pnlDataExercicio, QStringLiteral("dbeExercicio%1").arg(S(suf)), "EXERCICIO", {0, 15, 100, 21})
            ->SetCharCase(ecUpperCase);
        if (itauBradesco) {
            // The flag is passed for two pages, so telling them apart by suffix is enough. It
            // matters only for the control names, which differ between the two; fields and layout
            // are the same.
            const bool itau = QLatin1String(suf) == QLatin1String("Itau");
            t.pnlCodigoPagamento = Bloco(itau ? QStringLiteral("pnlCodigoPagamento") : QStringLiteral("pnlCodigoPagamentoBradesco"), 40);
            Rotulo(t.pnlCodigoPagamento, QStringLiteral("lblCodigoPagamento%1").arg(S(suf)), QStringLiteral("Código Pagamento"), 0, 0);
            Edit(t.pnlCodigoPagamento, QStringLiteral("dbtCodigoPagamento%1").arg(S(suf)), "CODIGO_PARAMETRO_PAG_INSS",
                 {0, 15, 60, 21})
                ->SetCharCase(ecUpperCase);
            auto* busca = Make<TSpeedButton>(f, t.pnlCodigoPagamento, QStringLiteral("psqCodigoPagamento%1").arg(S(suf)), {62, 15, 23, 21});
            busca->SetCaption(QStringLiteral("..."));
            busca->SetHint(QStringLiteral("Pesquisa Código de Pagamento"));
            auto* d = Make<TDBText>(f, t.pnlCodigoPagamento, itau ? QStringLiteral("lblCodigoPagamentoItau") : QStringLiteral("DBText22"),
                                    {92, 19, 380, 13});
            // The description of the payment code is read from the payment row, so it changes when
            // the row's DESCRICAO_PARAMETRO_PAG_INSS does and needs no code here.
            d->SetDataSource(ds);
            d->SetDataField(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
            t.pnlNumReferencia = Um(QStringLiteral("pnlNumReferencia%1").arg(S(suf)), "Nº Referência (Tributo)",
                                    QStringLiteral("dbeNumReferencia%1").arg(S(suf)), "NUMERO_REFERENCIA_TRIBUTO", 200);
        } else if (!referenciaEdit.isEmpty()) {
            // Single reference field for the banks without the payment code panel. An empty edit
            // name leaves it out, as Brasil() does, and the two reference members of t then stay
            // unset.
            TPanel* p = Bloco(QStringLiteral("pnlReferencia%1").arg(S(suf)), 40);
            t.lblReferenciaTributo = Rotulo(p, referenciaRotulo, QStringLiteral("Nº Referência (Tributo)"), 0, 0);
            t.dbeReferenciaTributo = Edit(p, referenciaEdit, "NUMERO_REFERENCIA_TRIBUTO", {0, 15, 200, 21});
            t.dbeReferenciaTributo->SetCharCase(ecUpperCase);
        }
        t.pnlParcelaTributo = Um(QStringLiteral("pnlParcelaTributo%1").arg(S(suf)), "Número da Parcela / Notificação",
                                 QStringLiteral("dbeParcelaTributo%1").arg(S(suf)), "NUMERO_PARCELA_NOTIFICACAO", 120);
        t.pnlReceitaTributo = Um(QStringLiteral("pnlReceitaTributo%1").arg(S(suf)), "Valor Receita Bruta Acumulada",
                                 QStringLiteral("dbeReceitaTributo%1").arg(S(suf)), "VALOR_RECEITA_BRUTA_ACUMULADA", 120, 2);
        t.pnlValorOutrasEntidades = Um(QStringLiteral("pnlValorOutrasEntidades%1").arg(S(suf)), "Valor Outras Entidades",
                                       QStringLiteral("dbeOutrasEntidades%1").arg(S(suf)), "VALOR_OUTRAS_ENTIDADES", 120, 2);
        t.pnlIeTributo = Um(QStringLiteral("pnlIeTributo%1").arg(S(suf)), "Inscrição Estadual / Cód. Município / N° Declaração",
                            QStringLiteral("dbeIeTributo%1").arg(S(suf)), "INSCRICAO_ESTADUAL", 200);
        t.pnlDividaAtivaTributo = Um(QStringLiteral("pnlDividaAtivaTributo%1").arg(S(suf)), "Código Dívida Ativa / N° Etiqueta",
                                     QStringLiteral("dbeDividaAtiva%1").arg(S(suf)), "CODIGO_DIVIDA_ATIVA", 200);
        if (itauBradesco)
            t.pnlHonorario = Um(QStringLiteral("pnlHonorario%1").arg(S(suf)), "Valor Honorário",
                                QStringLiteral("dbeHonorario%1").arg(S(suf)), "VALOR_HONORARIO", 120, 2);
        // The FGTS panel depends on its own flag and not on the family: Itau() asks for it
        // together with the payment code, while Cnab240() takes the payment code without it.
        if (fgts) t.pnlFGTS = PainelFGTS(QStringLiteral("pnlFGTS%1").arg(S(suf)), suf);
        const int colunas = Colunas(servicos);
        // The group is wrapped in a panel so that the set-up can hide it through t. The panel must
        // be sized for the rows first, as the group then takes over its height: 9 services in 2
        // columns make 5 rows and 119.
        t.pnlTipoServicoTributo = Bloco(QStringLiteral("pnlTipoServicoTributo%1").arg(S(suf)),
                                        Linhas(static_cast<int>(servicos.size()), colunas) * kLinhaRadio + 24);
        Grupo(t.pnlTipoServicoTributo, servico, "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento", servicos,
              {0, 0, kColuna, t.pnlTipoServicoTributo->Height()}, colunas);
    }
    // The tax sub-page of the banks whose lists come from the database:
    // contributor, revenue code, the period, the reference and the INSS
    // payment code with its search, each control named as the page names it.
    struct NomesTributoLista {
        // The suffix is inserted into the panel names and the two contributor edits; the other
        // members are complete control names. The struct is filled by position, so the order here
        // is part of every call.
        const char* suf;
        const char* periodoRotulo;
        const char* periodo;
        const char* referenciaRotulo;
        const char* referencia;
        const char* codigoRotulo;
        const char* codigo;
        const char* busca;
        const char* descricao;
    };
    void TributoLista(const NomesTributoLista& n) {
        // The revenue code shares the first row with the contributor's number, and no contributor
        // name is shown, unlike in Tributo. The choice of contributor type is not built here:
        // callers put that group above it themselves.
        Linha(QStringLiteral("pnl%1Contribuinte").arg(S(n.suf)),
              {{"Identificação Contribuinte", QStringLiteral("edt%1IdContribuinte").arg(S(n.suf)), "ID_CONTRIBUINTE", 150, 1},
               {"Código Receita (Tributo)", QStringLiteral("edt%1Receita").arg(S(n.suf)), "CODIGO_RECEITA_TRIBUTO", 80, 1}});
        TPanel* p = Bloco(QStringLiteral("pnl%1Exercicio").arg(S(n.suf)), 40);
        Rotulo(p, S(n.periodoRotulo), QStringLiteral("Exercício"), 0, 0);
        Edit(p, S(n.periodo), "EXERCICIO", {0, 15, 100, 21})->SetCharCase(ecUpperCase);
        p = Bloco(QStringLiteral("pnl%1Referencia").arg(S(n.suf)), 40);
        Rotulo(p, S(n.referenciaRotulo), QStringLiteral("Nº Referência (Tributo)"), 0, 0);
        Edit(p, S(n.referencia), "NUMERO_REFERENCIA_TRIBUTO", {0, 15, 200, 21})->SetCharCase(ecUpperCase);
        // Code, search button and description sit side by side at 0, 62 and 92, the same
        // arrangement as the supplier bank panel.
        p = Bloco(QStringLiteral("pnl%1CodigoPagamento").arg(S(n.suf)), 40);
        Rotulo(p, S(n.codigoRotulo), QStringLiteral("Código Pagamento"), 0, 0);
        Edit(p, S(n.codigo), "CODIGO_PARAMETRO_PAG_INSS", {0, 15, 60, 21});
        auto* b = Make<TSpeedButton>(f, p, S(n.busca), {62, 15, 23, 21});
        b->SetCaption(QStringLiteral("..."));
        b->SetHint(QStringLiteral("Pesquisa Código de Pagamento"));
        auto* d = Make<TDBText>(f, p, S(n.descricao), {92, 19, 380, 13});
        d->SetDataSource(ds);
        d->SetDataField(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
    }
    // The vehicle-tax sub-page.
    void Ipva(const char* suf, const QString& contribuinte, const QString& parcela, const TListaCodigos* parcelas,
              bool novoRenavam, const char* exercicio = "Exercício") {
        // Contributor, vehicle, year, revenue code and instalment, in that order. Its names carry
        // Ipva before the suffix because the tax sub-page of the same bank already has contributor
        // and year controls with the plain suffix.
        Grupo(contribuinte, "TIPO_CONTRIBUINTE", "Tipo de Identificação do Contribuinte", modalidade::kContribuinteCnpj1, 4);
        Linha(QStringLiteral("pnlContribuinteIpva%1").arg(S(suf)),
              {{"Identificação Contribuinte", QStringLiteral("dbeIdContribuinteIpva%1").arg(S(suf)), "ID_CONTRIBUINTE", 150, 1},
               {"Nome Contribuinte", QStringLiteral("dbeNomeContribuinteIpva%1").arg(S(suf)), "NOME_CONTRIBUINTE", 300, 1}});
        // The four cells start at 0, 120, 160 and 250 and end at 330. The municipality is entered
        // as its code and not as a name.
        Linha(QStringLiteral("pnlVeiculo%1").arg(S(suf)),
              {{"Renavam", QStringLiteral("dbeRenavam%1").arg(S(suf)), "RENAVAM", 110, 1},
               {"UF", QStringLiteral("dbeUF%1").arg(S(suf)), "UNIDADE_FEDERATIVA", 30, 1},
               {"Município", QStringLiteral("dbeMunicipio%1").arg(S(suf)), "CODIGO_MUNICIPIO", 80, 1},
               {"Placa", QStringLiteral("dbePlaca%1").arg(S(suf)), "PLACA", 80, 1}});
        if (novoRenavam)
            Um(QStringLiteral("pnlNovoRenavam%1").arg(S(suf)), "Novo Renavam", QStringLiteral("dbeNovoRenavam%1").arg(S(suf)),
               "NOVO_RENAVAM", 110);
        // The caption is a parameter because one page words it differently, with the expected
        // format of the year; the field behind it is the same.
        Um(QStringLiteral("pnlExercicioIpva%1").arg(S(suf)), exercicio, QStringLiteral("dbeExercicioIpva%1").arg(S(suf)), "EXERCICIO",
           100);
        Um(QStringLiteral("pnlReceitaIpva%1").arg(S(suf)), "Código Receita (Tributo)", QStringLiteral("dbeReceitaIpva%1").arg(S(suf)),
           "CODIGO_RECEITA_TRIBUTO", 80);
        // Three cases: a list gives a radio group, a name without a list gives a plain edit, and
        // neither gives no instalment at all. Real() relies on the last case and adds its own
        // panel afterwards.
        if (parcelas) Grupo(parcela, "NUMERO_PARCELA_NOTIFICACAO", "Parcela", *parcelas, 2);
        else if (!parcela.isEmpty()) Um(QStringLiteral("pnlParcelaIpva%1").arg(S(suf)), "Parcela", parcela, "NUMERO_PARCELA_NOTIFICACAO", 60);
    }

    void Constroi();
    void Brasil();
    void Santander();
    void Banrisul();
    void Pagfor();
    void Cnab240();
    void Itau();
    void Real();
    void HSBC();
    void Unibanco();
    void Safra();
    void Sofisa();
    void Citibank();
    void Sicoob();

    // Creates the page, stores it in the screen's field through the reference and files it under
    // the bank's code. A code of 0 leaves it out of paginas_, so such a page has to be reached
    // through its field.
    TTabSheet* Banco(TTabSheet*& aba, const char* nome, const char* titulo, int banco) {
        aba = Make<TTabSheet>(f, S(nome));
        aba->SetPageControl(f->PageControl1);
        aba->SetCaption(S(titulo));
        if (banco) f->paginas_[banco] = aba;
        return aba;
    }
    // Fetches a control by name for code that did not get its pointer. The result is null when the
    // name is not there yet or the control is of another class. Callers here use it at once, so
    // the control must have been built earlier under exactly that name.
    template <class T>
    T* Achar(const QString& nome) {
        return dynamic_cast<T*>(f->FindComponent(nome));
    }
};

// Sets the pattern the other banks follow: page, top, selector items and handler, then the
// sub-pages one at a time. Pointers that the show and hide routines need are copied to the
// screen's fields on the way; other controls are left to be found by name.
void ConstrutorPaginas::Brasil() {
    TTabSheet* aba = Banco(f->TabBrasil, "TabBrasil", "Banco do Brasil", 1);
    aba->OnShow = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::TabBrasilShow);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "BB", sel, false, QStringLiteral("dbFormaLancamento"), QStringLiteral("edtValorBB"),
                       QStringLiteral("pnlFavorecidoBB"), QStringLiteral("pnlDadosFavorecidoBB"),
                       QStringLiteral("rgTipoPessoaBB"), true);
    // The cast matches the false passed for lista above, which makes the selector a plain combo.
    f->dbFormaLancamento = static_cast<TDBComboBox*>(sel);
    // The selector is bound to the description, so the texts are added without their codes. The
    // handler is attached after the items, so filling the list cannot reach it.
    for (const auto& i : modalidade::kFormaLancamentoBB) f->dbFormaLancamento->Items()->Add(S(i.texto));
    f->dbFormaLancamento->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange);
    f->pnlFavorecidoBB = t.favorecido;
    f->pnlDadosFavorecidoBB = t.dados;
    f->rgTipoPessoaBB = t.tipoPessoa;
    f->pgFormaLancBB = SubPaginas(aba, QStringLiteral("pgFormaLancBB"));

    f->TabCreditoCCBB = Sub(f->pgFormaLancBB, QStringLiteral("TabCreditoCCBB"), "Crédito em Conta Corrente");
    f->TabCreditoCCBB->OnShow = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow);
    f->dbeCodBancoForn = BancoFornecedor(QStringLiteral("pnlBancoFornBB"), QStringLiteral("dbeCodBancoForn"), f->psqBancoBB1,
                                         QStringLiteral("psqBancoBB1"));
    Conta("BB", QStringLiteral("dbAgFornBB"), QStringLiteral("dbDigAgFornBB"), QStringLiteral("dbCcFornBB"),
          QStringLiteral("dbDigCcFornBB"));
    // Conta hands nothing back, so the four edits are picked up by the names passed to it a moment
    // ago. A name changed in one place and not in the other would leave the field null.
    f->dbAgFornBB = Achar<TDBEdit>(QStringLiteral("dbAgFornBB"));
    f->dbDigAgFornBB = Achar<TDBEdit>(QStringLiteral("dbDigAgFornBB"));
    f->dbCcFornBB = Achar<TDBEdit>(QStringLiteral("dbCcFornBB"));
    f->dbDigCcFornBB = Achar<TDBEdit>(QStringLiteral("dbDigCcFornBB"));
    f->rgCamaraCompensacaoBB = Grupo(QStringLiteral("rgCamaraCompensacaoBB"), "CODIGO_COMPENSACAO", "Câmara de Compensação",
                                     modalidade::kCamaraDocTed);
    {
        // Same height rule as the flow version of Grupo, done by hand because the group has to sit
        // in a panel that can be hidden as a whole. Columns come first, since the panel's height
        // depends on them.
        const int colunas = Colunas(modalidade::kServicoBB);
        f->pnlTipoServPagBB = Bloco(QStringLiteral("pnlTipoServPagBB"),
                                    Linhas(static_cast<int>(modalidade::kServicoBB.size()), colunas) * kLinhaRadio + 24);
        f->rgTipoServicoBB = Grupo(f->pnlTipoServPagBB, QStringLiteral("rgTipoServicoBB"), "FINALIDADE_DOC",
                                   "Tipo do Serviço / Tipo do Pagamento", modalidade::kServicoBB,
                                   {0, 0, kColuna, f->pnlTipoServPagBB->Height()}, colunas);
    }

    f->TabDupBancariaBB = Sub(f->pgFormaLancBB, QStringLiteral("TabDupBancariaBB"), "Liquidação de Títulos em Carteira de Cobrança");
    // Receives a search button that needs no field of its own on the screen. The pointer is
    // dropped, but the button stays on the page and keeps its name.
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnl_dbtCodBancoFornBB"), QStringLiteral("dbtCodBancoFornBB"), busca, QStringLiteral("psqBancoBB"));
    TipoCodBar(QStringLiteral("dbtTipoCodBarBB"), QStringLiteral("psqTipoCodBarBB"), QStringLiteral("lblTipoCodBarBB"), QStringLiteral("lblBancoForn"));
    EntradaCodigoBarra(QStringLiteral("rgTipoLayoutBB"), QStringLiteral("edtCodBarBB"), QStringLiteral("lblCodBarBB"));
    GradeCampos(QStringLiteral("DBCtrlGridBB"), QStringLiteral("dbeCampoBoletoBB"));
    f->ckPagFGTSBB = FGTS(QStringLiteral("ckPagFGTSBB"));
    // The same handler serves the FGTS boxes of the several pages that have one, so a change to it
    // affects those banks together.
    f->ckPagFGTSBB->Properties()->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::CheckBoxFGTSChange);
    // This group and the one on the credit sub-page both bind to FINALIDADE_DOC. They are two
    // views of one value in the row, with different lists of codes, so a choice made on one
    // sub-page is also the value behind the other.
    f->rgTipoServicoDupBB = Grupo(QStringLiteral("rgTipoServicoDupBB"), "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento",
                                  modalidade::kServicoTributo);

    f->TabTributoBB = Sub(f->pgFormaLancBB, QStringLiteral("TabTributoBB"), "Tributo");
    // FGTS panel yes, payment code no, and empty reference names, so this bank gets no reference
    // field. The group names follow no suffix, which makes the literal the one link between this
    // control and code that looks for it.
    Tributo("BB", f->TributoBB, QStringLiteral("cxDBRadioGroup5"), modalidade::kContribuinteCnpj1, QStringLiteral("cxDBRadioGroup6"),
            modalidade::kServicoTributo, true, false, QString(), QString(), QStringLiteral("pnlDataExercicioBB"),
            QStringLiteral("lblExercicioBB"));
}

// Follows the pattern of Brasil(), with two more sub-pages at the end for vehicle tax and for
// bills with barcode. More of the credit sub-page's groups sit in panels here, as they are shown
// and hidden separately.
void ConstrutorPaginas::Santander() {
    TTabSheet* aba = Banco(f->TabSantander, "TabSantander", "Santander", 33);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Santander", sel, false, QStringLiteral("dbFormaLancamentoSantander"),
                       QStringLiteral("edtValorSantander"), QStringLiteral("pnlFavorecidoSantander"),
                       QStringLiteral("pnlDadosFavorecidoSantander"), QStringLiteral("rgTipoPessoaSantander"), true);
    f->dbFormaLancamentoSantander = static_cast<TDBComboBox*>(sel);
    for (const auto& i : modalidade::kFormaSantander) f->dbFormaLancamentoSantander->Items()->Add(S(i.texto));
    f->dbFormaLancamentoSantander->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange);
    f->pnlFavorecidoSantander = t.favorecido;
    f->pnlDadosFavorecidoSantander = t.dados;
    f->pgFormaLancSantander = SubPaginas(aba, QStringLiteral("pgFormaLancSantander"));

    f->TabCreditoCCSantander = Sub(f->pgFormaLancSantander, QStringLiteral("TabCreditoCCSantander"), "Crédito em Conta Corrente");
    // The show handler written for the first bank is reused by the credit sub-pages of several
    // others, so it cannot assume which page it was called from.
    f->TabCreditoCCSantander->OnShow = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow);
    f->dbeCodBancoFornSantander = BancoFornecedor(QStringLiteral("pnlBancoFornSantander"), QStringLiteral("dbeCodBancoFornSantander"),
                                                  f->psqBancoSantander1, QStringLiteral("psqBancoSantander1"));
    Conta("Santander", QStringLiteral("dbAgFornSantander"), QStringLiteral("dbDigAgFornSantander"),
          QStringLiteral("dbCcFornSantander"), QStringLiteral("dbDigCcFornSantander"));
    // Fixed height for a single row of buttons, which needs 19 + 24 = 43. A longer list that runs
    // to a second row would need a taller panel and a taller group.
    f->pnlTipoContaSantander = Bloco(QStringLiteral("pnlTipoContaSantander"), 44);
    Grupo(f->pnlTipoContaSantander, QStringLiteral("cxDBRadioGroup21"), "TIPO_CONTA", "Tipo da Conta",
          modalidade::kTipoContaSantander, {0, 0, kColuna, 44}, 2);
    f->pnlCamaraCompensacaoSantander = Bloco(QStringLiteral("pnlCamaraCompensacaoSantander"), 44);
    Grupo(f->pnlCamaraCompensacaoSantander, QStringLiteral("rgCamaraCompensacaoSantander"), "CODIGO_COMPENSACAO",
          "Câmara de Compensação", modalidade::kCamaraSantander, {0, 0, kColuna, 44}, 4);
    {
        const int colunas = Colunas(modalidade::kServicoSantander);
        const int h = Linhas(static_cast<int>(modalidade::kServicoSantander.size()), colunas) * kLinhaRadio + 24;
        // The height is computed once and given to both the panel and the group, so the two cannot
        // drift apart.
        f->pnlTipoServicoSantander = Bloco(QStringLiteral("pnlTipoServicoSantander"), h);
        Grupo(f->pnlTipoServicoSantander, QStringLiteral("rgTipoServicoSantander"), "FINALIDADE_DOC",
              "Tipo do Serviço / Tipo do Pagamento", modalidade::kServicoSantander, {0, 0, kColuna, h}, colunas);
    }
    f->pnlObservacao = Bloco(QStringLiteral("pnlObservacao"), 40);
    Rotulo(f->pnlObservacao, QStringLiteral("lblObservacao"), QStringLiteral("Observação"), 0, 0);
    // Bound to the title and not to the payment row. It is shown for information, so it is
    // read-only and drawn in the menu colour to look that way.
    f->edtObservacaoPagFor = Edit(f->pnlObservacao, QStringLiteral("edtObservacaoPagFor"), "OBSERVACAO_PAGFOR",
                                  {0, 15, kColuna, 21}, titulo);
    f->edtObservacaoPagFor->SetReadOnly(true);
    f->edtObservacaoPagFor->SetColor(clMenu);
    f->edtObservacaoPagFor->SetCharCase(ecUpperCase);

    f->TabDupBancariaSantander =
        Sub(f->pgFormaLancSantander, QStringLiteral("TabDupBancariaSantander"), "Liquidação de Títulos em Carteira de Cobrança");
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnl_dbtCodBancoFornSantander"), QStringLiteral("dbtCodBancoFornSantander"), busca, QStringLiteral("psqBancoSantander"));
    TipoCodBar(QStringLiteral("dbtTipoCodBarSantander"), QStringLiteral("psqTipoCodBarSantander"), QStringLiteral("lblTipoCodBarSantander"), QStringLiteral("lblBancoFornSantander"));
    EntradaCodigoBarra(QStringLiteral("rgTipoLayoutSantander"), QStringLiteral("edtCodBarSantander"), QStringLiteral("lblCodBarSantander"));
    GradeCampos(QStringLiteral("DBCtrlGridSantander"), QStringLiteral("dbeCampoBoletoSantander"));
    Grupo(QStringLiteral("cxDBRadioGroup16"), "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento",
          modalidade::kServicoSantander);

    f->TabTributoSantander = Sub(f->pgFormaLancSantander, QStringLiteral("TabTributoSantander"), "Tributo");
    // Here the reference names are given, so the single reference field is built and stored in the
    // tax group along with the panels.
    Tributo("Santander", f->TributoSantander, QStringLiteral("cxDBRadioGroup15"), modalidade::kContribuinteCnpj2,
            QStringLiteral("cxDBRadioGroup14"), modalidade::kServicoTributo, true, false,
            QStringLiteral("lblReferenciaTributoSantander"), QStringLiteral("dbeReferenciaTributoSantander"),
            QStringLiteral("pnlDataExercicioSantander"), QStringLiteral("lblExercicioSantander"));
    f->TabIpvaSantander = Sub(f->pgFormaLancSantander, QStringLiteral("TabIpvaSantander"), "Ipva");
    // Asks for the instalment as a radio group and for the extra new Renavam field, with its own
    // wording for the year.
    Ipva("Santander", QStringLiteral("cxDBRadioGroup17"), QStringLiteral("rgpParcelaIpvaSantander"), &modalidade::kParcelaIpva, true,
         "Exercício/Ano Base (AAAA)");
    f->TabContasTributosComCodigoBarrasSantander = Sub(f->pgFormaLancSantander, QStringLiteral("TabContasTributosComCodigoBarrasSantander"),
                                                       "Contas e Tributos com Código de Barras");
    ContasComCodigoBarra("Santander", QStringLiteral("rgTipoLayoutSantanderCtaTriComCodigoBarra"));
}

// First of the pages whose selector is a lookup on a list from the data source. The choices are
// therefore not filled in here, and the handler hangs on the closing of the list instead of on a
// change of text.
void ConstrutorPaginas::Banrisul() {
    TTabSheet* aba = Banco(f->tabBanrisul, "tabBanrisul", "Banrisul", 41);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Banrisul", sel, true, QStringLiteral("cmbBanrisulModalidade"), QStringLiteral("edtBanrisulValor"),
                       QStringLiteral("PnlBanrisulFavorecido"), QStringLiteral("pnlBanrisulDadosFavorecido"),
                       QStringLiteral("rgBanrisulTipoPessoa"), false);
    // The cast matches the true passed for lista; with false this would treat a plain combo as a
    // lookup.
    f->cmbBanrisulModalidade = static_cast<TDBLookupComboBox*>(sel);
    f->cmbBanrisulModalidade->SetDropDownRows(8);
    f->cmbBanrisulModalidade->OnCloseUp = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::cmbBanrisulModalidadeChange);
    f->PnlBanrisulFavorecido = t.favorecido;
    f->pgcBanrisulTipoDocumentos = SubPaginas(aba, QStringLiteral("pgcBanrisulTipoDocumentos"));
    f->tabBanrisulContaCorrente = Sub(f->pgcBanrisulTipoDocumentos, QStringLiteral("tabBanrisulContaCorrente"), "Crédito em Conta Corrente");
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnlBanrisulBanco"), QStringLiteral("edtBanrisulBancoFornecedor"), busca,
                    QStringLiteral("btnBanrisulBancoFornecedor"));
    Conta("Banrisul", QStringLiteral("edtBanrisulAgenciaFornecedor"), QStringLiteral("edtBanrisulDigitoAgenciaFornecedor"),
          QStringLiteral("edtBanrisulContaCorrenteFornecedor"), QStringLiteral("edtBanrisulDigitoContaCorrenteFornecedor"));
    // Agency numbers are limited to 5 characters on this page. The limit is set after Conta
    // because that routine builds the same unlimited edits for every bank.
    Achar<TDBEdit>(QStringLiteral("edtBanrisulAgenciaFornecedor"))->SetMaxLength(5);
    f->rgpBanrisulCamaraCompensacao = Grupo(QStringLiteral("rgpBanrisulCamaraCompensacao"), "CODIGO_COMPENSACAO",
                                            "Câmara de Compensação", modalidade::kCamaraBanrisul, 3);
    // Key type, key and account type on one panel, enabled and disabled as one.
    f->pnlBanrisulPix = Agrupa(QStringLiteral("pnlBanrisulPix"), [&] {
        f->ckb_Banrisul_tipo_chave_pix = Grupo(QStringLiteral("ckb_Banrisul_tipo_chave_pix"), "TIPO_CHAVE", "Tipo PIX",
                                               modalidade::kTipoChaveBanrisul, 3);
        f->edt_Banrisul_chave_pix = Memo(QStringLiteral("edt_Banrisul_chave_pix"), "CHAVE_PIX", "Chave PIX", 36);
        Grupo(QStringLiteral("ckb_Banrisul_tipo_conta_pix"), "TIPO_CONTA", "Tipo da Conta", modalidade::kTipoContaPix, 3);
    });
    // Three edits of 80 at 0, 90 and 180. They take codes typed in, where other pages offer a
    // radio group for the service.
    Linha(QStringLiteral("pnlBanrisulListas"), {{"Finalidade TED", QStringLiteral("edtBanrisulFinalidadeTed"), "FINALIDADE_TED", 80, 1},
                                                {"Complemento", QStringLiteral("edtBanrisulComplemento"), "COMP_TIPO_SERVICO", 80, 1},
                                                {"Tipo do Serviço", QStringLiteral("edtBanrisulTipoServico"), "FINALIDADE_DOC", 80, 1}});
    f->tabBanrisulTT = Sub(f->pgcBanrisulTipoDocumentos, QStringLiteral("tabBanrisulTT"), "Liquidação de Títulos em Carteira de Cobrança");
    BancoFornecedor(QStringLiteral("pnl_edtBanrisulBancoFornecedorTT"), QStringLiteral("edtBanrisulBancoFornecedorTT"), busca, QStringLiteral("btnBanrisulBancoTT"));
    TipoCodBar(QStringLiteral("edtBanrisulTipoCodBarraTT"), QStringLiteral("btnBanrisulTipoCodigoBarra"), QStringLiteral("LblTipoCodigoBarraBanrisul"), QStringLiteral("LblBancoFornBanrisul"));
    EntradaCodigoBarra(QStringLiteral("rgpBanrisulTipoLayout"), QStringLiteral("edtBanrisulCodBarraTT"), QStringLiteral("lblBanrisulCodBarras"));
    GradeCampos(QStringLiteral("DBCtrlGridBanrisul"), QStringLiteral("edtBanrisulCampoCodBarraTT"));
    f->tabBanrisulContasTributosComCodigoBarras = Sub(f->pgcBanrisulTipoDocumentos, QStringLiteral("tabBanrisulContasTributosComCodigoBarras"),
                                                      "Contas e Tributos com Código de Barras");
    // The empty layout name makes the routine use the one in the table of names.
    ContasComCodigoBarra("Banrisul", QString());
    // ContasComCodigoBarra opens no sheet, so the flow is still on this sub-page and the box goes
    // below the barcode panels.
    f->cxDBCheckBox2 = FGTS(QStringLiteral("cxDBCheckBox2"));
    f->cxDBCheckBox2->Properties()->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::CheckBoxFGTSChange);
    f->tabBanrisulTributo = Sub(f->pgcBanrisulTipoDocumentos, QStringLiteral("tabBanrisulTributo"), "Tributo");
    // TributoLista starts at the contributor's number, so the type of contributor is built first
    // to stand above it.
    Grupo(QStringLiteral("rgpBanrisulTributoTipo"), "TIPO_CONTRIBUINTE", "Tipo de Identificação do Contribuinte",
          modalidade::kContribuinteCnpj2, 4);
    // The names go in the order of NomesTributoLista: suffix, label and edit of the year, label
    // and edit of the reference, then label, edit, button and description of the payment code.
    TributoLista({"Banrisul", "LblExercicioBanrisul", "edtExercicioBanrisul", "lblBanrisulTributoNumeroReferencia",
                  "edtBanrisulTributoNumeroReferencia", "lblBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento",
                  "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"});
}

// Uses the older radio groups with parallel item and value lists on several sub-pages, and has
// sub-pages of its own for DOC, cheque and DDA. Many controls carry numbered names, so the caption
// beside them is the better guide to what they hold.
void ConstrutorPaginas::Pagfor() {
    TTabSheet* aba = Banco(f->TabBradesco, "TabBradesco", "Bradesco", 237);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Pagfor", sel, false, QStringLiteral("DBComboBox1"), QStringLiteral("DBEdit1"),
                       QStringLiteral("pnlFavorecidoPagfor"), QStringLiteral("pnlDadosFavorecidoPagfor"),
                       QStringLiteral("rgTipoPessoaPagfor"), false);
    (void)t;
    f->DBComboBox1 = static_cast<TDBComboBox*>(sel);
    for (const auto& i : modalidade::kFormaPagfor) f->DBComboBox1->Items()->Add(S(i.texto));
    f->DBComboBox1->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change);
    // Replaces the pick-only style set by Cabecalho. The text can then be edited, so the key
    // handlers attached next get to see what is typed.
    f->DBComboBox1->SetStyle(csDropDown);
    f->DBComboBox1->OnKeyDown = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1KeyDown);
    f->DBComboBox1->OnKeyPress = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1KeyPress);
    f->DBEdit1 = Achar<TDBEdit>(QStringLiteral("DBEdit1"));
    f->PageControl2 = SubPaginas(aba, QStringLiteral("PageControl2"));

    f->TabSheet_cc = Sub(f->PageControl2, QStringLiteral("TabSheet_cc"), "Crédito em Conta Corrente");
    f->DBEdit19 = BancoFornecedor(QStringLiteral("pnlBancoFornPagfor"), QStringLiteral("DBEdit19"), f->SpeedButton2,
                                  QStringLiteral("SpeedButton2"));
    Conta("Pagfor", QStringLiteral("dbAgFornPagfor"), QStringLiteral("dbDigAgFornPagfor"), QStringLiteral("dbCcFornPagfor"),
          QStringLiteral("dbDigCcFornPagfor"));
    // Built through Edit instead of GrupoV, which would work out the columns and height for
    // itself. The block below completes it: caption, two columns and the parallel lists of texts
    // and codes.
    Edit<TDBRadioGroup>(pai, QStringLiteral("AdrockDBRadioGroup3"), "TIPO_CONTA", Lugar(44));
    {
        auto* g = Achar<TDBRadioGroup>(QStringLiteral("AdrockDBRadioGroup3"));
        g->SetCaption(QStringLiteral("Tipo Conta"));
        g->SetColumns(2);
        for (const auto& i : modalidade::kTipoContaSimples) {
            g->Items()->Add(S(i.texto));
            g->Values()->Add(S(i.codigo));
        }
    }
    {
        // A panel of 16 with nothing but the caption of the group that follows. The group itself
        // is built with an empty title, so the label can be shown or hidden on its own.
        TPanel* p = Bloco(QStringLiteral("pnlTipoDocumentoPagfor"), 16);
        f->Label45 = Rotulo(p, QStringLiteral("Label45"), QStringLiteral("Tipo Documento"), 0, 0);
    }
    f->AdrockRadioGroup5 = GrupoV(QStringLiteral("AdrockRadioGroup5"), "TIPO_DOCUMENTO", "", modalidade::kTipoDocumentoPagfor);
    {
        TPanel* p = Bloco(QStringLiteral("pnlHoraConsultaCC"), 40);
        f->Label3 = Rotulo(p, QStringLiteral("Label3"), QStringLiteral("Hora Consulta Saldo"), 0, 0);
        f->AdrockDBDateTimeEdit1 = Edit(p, QStringLiteral("AdrockDBDateTimeEdit1"), "HORA_CONSULTA_SALDO", {0, 15, 60, 21});
    }

    f->TabSheet_doc = Sub(f->PageControl2, QStringLiteral("TabSheet_doc"), "DOC - Documento de Ordem de Crédito");
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnlBancoDocPagfor"), QStringLiteral("DBEdit26"), busca, QStringLiteral("SpeedButton3"));
    Conta("DocPagfor", QStringLiteral("dbAgDocPagfor"), QStringLiteral("dbDigAgDocPagfor"), QStringLiteral("dbCcDocPagfor"),
          QStringLiteral("dbDigCcDocPagfor"));
    // Laid out as they fit the sub-page; the focus runs as the exits move it: time, type,
    // purpose, account type.
    f->AdrockRadioGroup2 = GrupoV(QStringLiteral("AdrockRadioGroup2"), "CAMPO_LIVRE", "Tipo DOC/TED", modalidade::kCampoLivreDoc);
    // The type of DOC is held in CAMPO_LIVRE. The handler reacts to clicks, and it is attached
    // after the items have been added.
    f->AdrockRadioGroup2->OnClick = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click);
    TWinControl* tipoConta = GrupoV(QStringLiteral("AdrockDBRadioGroup1"), "TIPO_CONTA", "Tipo Conta", modalidade::kTipoContaDoc);
    // This group and AdrockRadioGroup3 below have the same caption and the same field name but
    // different sources: this one writes to the title, the other to the payment row.
    f->AdrockRadioGroup4 = GrupoV(QStringLiteral("AdrockRadioGroup4"), "FINALIDADE_DOC", "Finalidade",
                                  modalidade::kFinalidadeTituloDoc, titulo);
    // The panel is kept in a local because the tab order below has to move the panel, and not the
    // edit inside it.
    TPanel* hora = Bloco(QStringLiteral("pnlHoraConsultaDoc"), 40);
    f->Label2 = Rotulo(hora, QStringLiteral("Label2"), QStringLiteral("Hora Consulta Saldo"), 0, 0);
    f->AdrockDBDateTimeEdit4 = Edit(hora, QStringLiteral("AdrockDBDateTimeEdit4"), "HORA_CONSULTA_SALDO", {0, 15, 60, 21});
    f->AdrockRadioGroup3 = GrupoV(QStringLiteral("AdrockRadioGroup3"), "FINALIDADE_DOC", "Finalidade", modalidade::kServicoPagforDoc);
    {
        // The list gives the wanted focus order, which differs from the order of building. The
        // lowest tab position among the five is found first and then handed out upwards. If they
        // hold 2 to 6, the time panel gets 2 and the account type 6, and the bank and account
        // panels before them keep their places.
        TWinControl* ordem[] = {hora, f->AdrockRadioGroup2, f->AdrockRadioGroup3, f->AdrockRadioGroup4, tipoConta};
        int base = ordem[0]->TabOrder();
        for (TWinControl* c : ordem) base = std::min(base, c->TabOrder());
        for (TWinControl* c : ordem) c->SetTabOrder(base++);
    }

    f->TabSheet_terceiro = Sub(f->PageControl2, QStringLiteral("TabSheet_terceiro"), "Título de Terceiro");
    // The local busca is reused for one sub-page after another; each call overwrites it, and the
    // button is reached by name if needed.
    f->edBanco = BancoFornecedor(QStringLiteral("pnl_edBanco"), QStringLiteral("edBanco"), busca, QStringLiteral("B_Banco_Pagfor"));
    TipoCodBar(QStringLiteral("dbtTipoCodBar"), QStringLiteral("psqTipoCodBar"), QStringLiteral("lblTipoCodBar"), QStringLiteral("lbbanco"));
    EntradaCodigoBarra(QStringLiteral("rg_Linha_Barra"), QStringLiteral("ed_Codigo_Barra"), QStringLiteral("lb_Linha_Barra"));
    GradeCampos(QStringLiteral("DBCtrlGridPagfor"), QStringLiteral("dbeCampoBoletoBrd"));

    f->TabSheet_ChequeOp = Sub(f->PageControl2, QStringLiteral("TabSheet_ChequeOp"), "Cheque OP");
    // Type 0, so the instruction keeps the case it was typed in instead of taking the upper case
    // that Um applies by default.
    Um(QStringLiteral("pnlInstrucao"), "Instrução", QStringLiteral("Edit1"), "INSTRUCAO", 400, 0);
    f->Edit1 = Achar<TDBEdit>(QStringLiteral("Edit1"));
    Um(QStringLiteral("pnlHoraConsultaOp"), "Hora Consulta Saldo", QStringLiteral("AdrockDBDateTimeEdit2"), "HORA_CONSULTA_SALDO",
       60, 0);

    f->TabDDA = Sub(f->PageControl2, QStringLiteral("TabDDA"), "Rastreamento de Títulos (DDA)");
    Um(QStringLiteral("pnlRastreamento"), "Código Rastreamento", QStringLiteral("dbeRastreamento"), "CODIGO_RASTREAMENTO", 300, 0);
    Grupo(QStringLiteral("cxDBRadioGroup10"), "TIPO_CONTA", "Tipo Conta", modalidade::kTipoContaSimples, 2);
    Grupo(QStringLiteral("cxDBRadioGroup18"), "TIPO_DOCUMENTO", "Tipo Documento", modalidade::kTipoDocumentoPagfor, 2);
    f->DBEdit115 = BancoFornecedor(QStringLiteral("pnlBancoFornDDA"), QStringLiteral("DBEdit115"), f->SpeedButton4,
                                   QStringLiteral("SpeedButton4"));
    // Cells of 40, 170 and 40 start at 0, 50 and 230. The panel comes back 40 high and is then
    // enlarged for a second row, whose labels stand at 42 and edits at 57, ending at 78.
    f->Panel14 = Linha(QStringLiteral("Panel14"), {{"Moeda", QStringLiteral("dbeMoedaDDA"), "MOEDA", 40},
                                                   {"Campo Livre", QStringLiteral("dbeCampoLivreDDA"), "CAMPO_LIVRE", 170},
                                                   {"Dígito Código Barra", QStringLiteral("dbeDigitoDDA"), "DIGITO_CODIGO_BARRA", 40}});
    f->Panel14->SetHeight(82);
    Rotulo(f->Panel14, QStringLiteral("lbl_dbeReconhecimentoDDA"), QStringLiteral("Reconhecimento Dívida"), 0, 42);
    Edit(f->Panel14, QStringLiteral("dbeReconhecimentoDDA"), "RECONHECIMENTO_DIVIDA", {0, 57, 40, 21});
    Rotulo(f->Panel14, QStringLiteral("lbl_dbeMotivoDDA"), QStringLiteral("Código Motivo Alegação"), 180, 42);
    Edit(f->Panel14, QStringLiteral("dbeMotivoDDA"), "CODIGO_MOTIVO_ALEGACAO", {180, 57, 60, 21});
    // The flow has counted the panel as 40, so the extra 42 is added by hand. Together with the 44
    // already taken that makes 86, the same as a place of 82 with its gap, and a control added
    // later would not overlap the second row.
    y += 42;
    const std::pair<const char*, int> limites[] = {{"dbeMoedaDDA", 1}, {"dbeCampoLivreDDA", 25}, {"dbeDigitoDDA", 1},
                                                   {"dbeReconhecimentoDDA", 2}, {"dbeMotivoDDA", 4}};
    // The edits are looked up by name because Linha returns just the panel. Each must be in place
    // by now, so the loop stays after the two rows that create them.
    for (const auto& [nome, n] : limites) Achar<TDBEdit>(S(nome))->SetMaxLength(n);
}

// Second page for the bank that Pagfor() files under 237. It passes 0 so that it does not replace
// that entry in paginas_, which means the screen has to pick this page through TabBradescoCNAB240.
void ConstrutorPaginas::Cnab240() {
    TTabSheet* aba = Banco(f->TabBradescoCNAB240, "TabBradescoCNAB240", "Bradesco", 0);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Bradesco", sel, false, QStringLiteral("DBCBFormaLancamentoBradesco"),
                       QStringLiteral("edtValorBradesco"), QStringLiteral("pnlFavorecidoBradesco"),
                       QStringLiteral("pnlDadosFavorecidoBradesco"), QStringLiteral("rgTipoPessoaBradesco"), true);
    f->DBCBFormaLancamentoBradesco = static_cast<TDBComboBox*>(sel);
    // The list shows its texts in alphabetical order, so the position of an item does not tell its
    // place in kFormaBradescoCNAB240. Work with the text and not with the index.
    f->DBCBFormaLancamentoBradesco->SetSorted(true);
    for (const auto& i : modalidade::kFormaBradescoCNAB240) f->DBCBFormaLancamentoBradesco->Items()->Add(S(i.texto));
    f->DBCBFormaLancamentoBradesco->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange);
    f->pnlFavorecidoBradesco = t.favorecido;
    f->pnlDadosFavorecidoBradesco = t.dados;
    f->pgFormaLancBradesco = SubPaginas(aba, QStringLiteral("pgFormaLancBradesco"));

    f->TabCreditoCCBradesco = Sub(f->pgFormaLancBradesco, QStringLiteral("TabCreditoCCBradesco"), "Crédito em Conta Corrente");
    f->TabCreditoCCBradesco->OnShow = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow);
    BancoFornecedor(QStringLiteral("pnlBancoFornBradesco"), QStringLiteral("dbeCodBancoFornBradesco"), f->psqBancoBradesco,
                    QStringLiteral("psqBancoBradesco"));
    Conta("Bradesco", QStringLiteral("dbAgFornBradesco"), QStringLiteral("dbDigAgFornBradesco"), QStringLiteral("dbCcFornBradesco"),
          QStringLiteral("dbDigCcFornBradesco"));
    // One column is forced instead of being derived from the text length, so the height is simply
    // the number of services times 19, plus 24.
    f->rgTipoServicoBradesco = Grupo(QStringLiteral("rgTipoServicoBradesco"), "FINALIDADE_DOC",
                                     "Tipo do Serviço / Tipo do Pagamento", modalidade::kServicoBradesco, 1);

    f->TabDupBancariaBradesco =
        Sub(f->pgFormaLancBradesco, QStringLiteral("TabDupBancariaBradesco"), "Liquidação de Títulos em Carteira de Cobrança");
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnl_dbtCodBancoFornBradesco"), QStringLiteral("dbtCodBancoFornBradesco"), busca, QStringLiteral("psqBancoBradesco1"));
    TipoCodBar(QStringLiteral("dbtTipoCodBarBradesco"), QStringLiteral("psqTipoCodBarbradesco"), QStringLiteral("lblTipoCodBarBradesco"), QStringLiteral("lblBancoFornBradesco"));
    EntradaCodigoBarra(QStringLiteral("rgTipoLayoutBradesco"), QStringLiteral("edtCodBarBradesco"), QStringLiteral("Label230"));
    GradeCampos(QStringLiteral("DBCtrlGridBradesco"), QStringLiteral("DBEdit157"));
    f->rgTipoServicoDupBradesco = Grupo(QStringLiteral("rgTipoServicoDupBradesco"), "FINALIDADE_DOC",
                                        "Tipo do Serviço / Tipo do Pagamento", modalidade::kServicoDupItauBradesco);

    f->TabTributoBradesco = Sub(f->pgFormaLancBradesco, QStringLiteral("TabTributoBradesco"), "Tributo");
    // Payment code, reference and fee panels yes, FGTS panel no. The reference names are empty
    // because they belong to the other branch of Tributo.
    Tributo("Bradesco", f->TributoBradesco, QStringLiteral("cxDBRadioGroup24"), modalidade::kContribuinteCnpj1,
            QStringLiteral("cxDBRadioGroup25"), modalidade::kServicoTributoItauBradesco, false, true, QString(), QString(),
            QStringLiteral("pnlDataExercicioBradesco"), QStringLiteral("lblExercicioBradesco"));
    f->TabIpvaBradeco = Sub(f->pgFormaLancBradesco, QStringLiteral("TabIpvaBradeco"), "Ipva");
    // No new Renavam field, and the instalment comes from a list of its own for this page and that
    // of Itau().
    Ipva("Bradesco", QStringLiteral("cxDBRadioGroup26"), QStringLiteral("cxDBRadioGroup27"), &modalidade::kParcelaIpvaDpvat, false);
    f->TabContasTributosComCodigoBarras = Sub(f->pgFormaLancBradesco, QStringLiteral("TabContasTributosComCodigoBarras"),
                                              "Contas e Tributos com Código de Barras");
    ContasComCodigoBarra("Bradesco", QStringLiteral("rgTipoLayoutBradescoCtaTriComCodigoBarra"));
    // Sheet for payment by Pix. It offers both ways of naming the receiver, a key with its type or
    // the text of a QR code, and builds them together; the pointers are kept so that other code
    // can tell them apart.
    f->TabPix = Sub(f->pgFormaLancBradesco, QStringLiteral("TabPix"), "Pix");
    f->cxDBRG_tipo_chave_pix = Grupo(QStringLiteral("cxDBRG_tipo_chave_pix"), "TIPO_CHAVE", "Tipo Chave", modalidade::kTipoChave, 4);
    f->DBM_chave_pix = Memo(QStringLiteral("DBM_chave_pix"), "CHAVE_PIX", "Chave PIX", 36);
    Grupo(QStringLiteral("cxDBRG_tipo_conta"), "TIPO_CONTA", "Tipo da Conta", modalidade::kTipoContaPix, 3);
    f->DBM_pix_qrcode = Memo(QStringLiteral("DBM_pix_qrcode"), "PIX_QRCODE", "Pix QR-Code", 60);
    // The same list and the same field as the service group of the credit sub-page, under another
    // name. Both follow the one value in the row.
    f->cxDBRG_tipo_do_pagamento = Grupo(QStringLiteral("cxDBRG_tipo_do_pagamento"), "FINALIDADE_DOC", "Tipo do Pagamento",
                                        modalidade::kServicoBradesco, 1);
}

// Differs from the other pages in the panel between the top and the sub-pages. That panel takes
// height from the sub-pages, so the wrap limit is lowered for the whole method and restored in its
// last line.
void ConstrutorPaginas::Itau() {
    TTabSheet* aba = Banco(f->TabItau, "TabItau", "Itaú", 341);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Itau", sel, false, QStringLiteral("dbFormaLancamentoItau"), QStringLiteral("edtValorItau"),
                       QStringLiteral("pnlFavorecidoItau"), QStringLiteral("pnlDadosFavorecidoItau"),
                       QStringLiteral("rgTipoPessoaFavItau"), true);
    f->dbFormaLancamentoItau = static_cast<TDBComboBox*>(sel);
    for (const auto& i : modalidade::kFormaItau) f->dbFormaLancamentoItau->Items()->Add(S(i.texto));
    f->dbFormaLancamentoItau->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange);
    f->pnlFavorecidoItau = t.favorecido;
    f->pnlDadosFavorecidoItau = t.dados;
    // The payer and the drawer, above the sub-pages.
    f->pnlPagadorItau = Painel(aba, QStringLiteral("pnlPagadorItau"), {0, 92, 984, 88});
    // Top alignment stacks it under the page's top, which ends at 92, and above the sub-pages. Its
    // height of 88 is two rows of 44.
    f->pnlPagadorItau->SetAlign(alTop);
    const char* quem[][3] = {{"Pagador", "RAZAO_SOCIAL_PAGADOR", "PAGADOR"}, {"Sacador", "RAZAO_SOCIAL_SACADOR", "SACADOR"}};
    // Builds the same row twice, for the payer at 0 and the drawer at 44. Names come from the
    // first column, giving edtPagadorItau and edtSacadorItau. The two radio groups do not follow
    // that pattern, so their names and fields are chosen by index.
    for (int i = 0; i < 2; ++i) {
        const int top = i * 44;
        Rotulo(f->pnlPagadorItau, QStringLiteral("lbl%1Itau").arg(S(quem[i][0])), S(quem[i][0]), 8, top);
        Edit(f->pnlPagadorItau, QStringLiteral("edt%1Itau").arg(S(quem[i][0])), quem[i][1], {8, top + 15, 440, 21})
            ->SetCharCase(ecUpperCase);
        Grupo(f->pnlPagadorItau, i == 0 ? QStringLiteral("cxDBRadioGroup23") : QStringLiteral("rgTipoPessoaItau"),
              i == 0 ? "TIPO_PESSOA_PAGADOR" : "TIPO_PESSOA_SACADOR", "", modalidade::kTipoPessoaBlank, {456, top, 180, 42}, 2);
        Rotulo(f->pnlPagadorItau, QStringLiteral("lblCnpj%1Itau").arg(S(quem[i][0])), QStringLiteral("CNPJ/CPF"), 646, top);
        Edit(f->pnlPagadorItau, QStringLiteral("edtCnpj%1Itau").arg(S(quem[i][0])),
             i == 0 ? "CNPJ_CPF_PAGADOR" : "CNPJ_CPF_SACADOR", {646, top + 15, 160, 21});
    }
    f->pgFormaLancItau = SubPaginas(aba, QStringLiteral("pgFormaLancItau"));
    // Must come before the first Sub of this page. With the limit at 380, a place that would end
    // at 400 moves to the second column here, though it would stay put on the other pages.
    alturaMax = kAlturaSubPagina - 40;   // the payer panel takes its place

    f->TabCreditoCCItau = Sub(f->pgFormaLancItau, QStringLiteral("TabCreditoCCItau"), "Crédito em Conta Corrente");
    f->TabCreditoCCItau->OnShow = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow);
    BancoFornecedor(QStringLiteral("pnlBancoFornItau"), QStringLiteral("dbeCodBancoFornItau"), f->psqBancoItau1,
                    QStringLiteral("psqBancoItau1"));
    Conta("Itau", QStringLiteral("dbAgFornItau"), QStringLiteral("dbDigAgFornItau"), QStringLiteral("dbCcFornItau"),
          QStringLiteral("dbDigCcFornItau"));
    // Two columns are forced, whatever the length of the texts, to keep the service list short
    // enough for this lower sub-page.
    f->rgTipoServicoItau =
        Grupo(QStringLiteral("rgTipoServicoItau"), "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento", modalidade::kServicoItau, 2);

    f->TabDupBancariaItau =
        Sub(f->pgFormaLancItau, QStringLiteral("TabDupBancariaItau"), "Liquidação de Títulos em Carteira de Cobrança");
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnl_dbtCodBancoFornItau"), QStringLiteral("dbtCodBancoFornItau"), busca, QStringLiteral("psqBancoItau"));
    TipoCodBar(QStringLiteral("dbtTipoCodBarItau"), QStringLiteral("psqTipoCodBarItau"), QStringLiteral("lblTipoCodBarItau"), QStringLiteral("lblBancoFornItau"));
    EntradaCodigoBarra(QStringLiteral("rgTipoLayoutItau"), QStringLiteral("edtCodBarItau"), QStringLiteral("lblCodBarItau"));
    GradeCampos(QStringLiteral("DBCtrlGridItau"), QStringLiteral("dbeCampoBoletoItau"));
    f->rgTipoServicoDupItau = Grupo(QStringLiteral("rgTipoServicoDupItau"), "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento",
                                    modalidade::kServicoDupItauBradesco);

    f->TabTributoItau = Sub(f->pgFormaLancItau, QStringLiteral("TabTributoItau"), "Tributo");
    // Both flags are set, so this tax sub-page has the payment code and fee panels and the FGTS
    // panel as well, the fullest of the variants.
    Tributo("Itau", f->TributoItau, QStringLiteral("cxDBRadioGroup9"), modalidade::kContribuinteCnpj2, QStringLiteral("cxDBRadioGroup11"),
            modalidade::kServicoTributoItauBradesco, true, true, QString(), QString(), QStringLiteral("pnlDataExercicioItau"),
            QStringLiteral("lblExercicioItau"));
    f->TabIpvaItau = Sub(f->pgFormaLancItau, QStringLiteral("TabIpvaItau"), "Ipva");
    Ipva("Itau", QStringLiteral("cxDBRadioGroup12"), QStringLiteral("cxDBRadioGroup13"), &modalidade::kParcelaIpvaDpvat, false);
    f->tbPIX = Sub(f->pgFormaLancItau, QStringLiteral("tbPIX"), "Pix");
    f->cxTipoChave = Grupo(QStringLiteral("cxTipoChave"), "TIPO_CHAVE", "Tipo Chave", modalidade::kTipoChave, 4);
    f->memoChave = Memo(QStringLiteral("memoChave"), "CHAVE_PIX", "Chave PIX", 36);
    Grupo(QStringLiteral("rgTipoConta"), "TIPO_CONTA", "Tipo da Conta", modalidade::kTipoContaPix, 3);
    f->memoQRCode = Memo(QStringLiteral("memoQRCode"), "PIX_QRCODE", "Pix QR-Code", 60);
    f->cxDBRG_itau_pix = Grupo(QStringLiteral("cxDBRG_itau_pix"), "FINALIDADE_DOC", "Tipo do Serviço", modalidade::kServicoItau, 2);
    // Inicia does not touch the limit, so without this line Real() and the pages built after it
    // would also wrap at 380.
    alturaMax = kAlturaSubPagina;
}

// Follows Brasil() closely, including the show handler on the page itself, the FGTS box and the
// derived columns of the service lists.
void ConstrutorPaginas::Real() {
    TTabSheet* aba = Banco(f->TabReal, "TabReal", "Banco Real", 356);
    aba->OnShow = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::TabRealShow);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Real", sel, false, QStringLiteral("dbFormaLancamentoReal"), QStringLiteral("edtValorReal"),
                       QStringLiteral("pnlFavorecidoReal"), QStringLiteral("pnlDadosFavorecidoReal"),
                       QStringLiteral("rgTipoPessoaReal"), true);
    f->dbFormaLancamentoReal = static_cast<TDBComboBox*>(sel);
    for (const auto& i : modalidade::kFormaReal) f->dbFormaLancamentoReal->Items()->Add(S(i.texto));
    f->dbFormaLancamentoReal->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange);
    f->pnlFavorecidoReal = t.favorecido;
    f->pnlDadosFavorecidoReal = t.dados;
    f->rgTipoPessoaReal = t.tipoPessoa;
    f->pgFormaLancReal = SubPaginas(aba, QStringLiteral("pgFormaLancReal"));

    f->TabCreditoCCReal = Sub(f->pgFormaLancReal, QStringLiteral("TabCreditoCCReal"), "Crédito em Conta Corrente");
    f->TabCreditoCCReal->OnShow = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow);
    f->dbeCodBancoFornReal = BancoFornecedor(QStringLiteral("pnlBancoFornReal"), QStringLiteral("dbeCodBancoFornReal"),
                                             f->psqBancoReal1, QStringLiteral("psqBancoReal1"));
    Conta("Real", QStringLiteral("dbAgFornReal"), QStringLiteral("dbDigAgFornReal"), QStringLiteral("dbCcFornReal"),
          QStringLiteral("dbDigCcFornReal"));
    // Only the account number and its digit are kept as fields; the agency edits of this page are
    // left to be found by name.
    f->dbCcFornReal = Achar<TDBEdit>(QStringLiteral("dbCcFornReal"));
    f->dbDigCcFornReal = Achar<TDBEdit>(QStringLiteral("dbDigCcFornReal"));
    f->rgCamaraCompensacaoReal =
        Grupo(QStringLiteral("rgCamaraCompensacaoReal"), "CODIGO_COMPENSACAO", "Câmara de Compensação", modalidade::kCamaraDocTed);
    f->rgTipoServicoReal = Grupo(QStringLiteral("rgTipoServicoReal"), "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento",
                                 modalidade::kServicoReal);

    f->TabDupBancariaReal =
        Sub(f->pgFormaLancReal, QStringLiteral("TabDupBancariaReal"), "Liquidação de Títulos em Carteira de Cobrança");
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnl_dbtCodBancoFornReal"), QStringLiteral("dbtCodBancoFornReal"), busca, QStringLiteral("psqBancoReal"));
    TipoCodBar(QStringLiteral("dbtTipoCodBarReal"), QStringLiteral("psqTipoCodBarReal"), QStringLiteral("lblTipoCodBarReal"), QStringLiteral("lblBancoFornReal"));
    EntradaCodigoBarra(QStringLiteral("rgTipoLayoutReal"), QStringLiteral("edtCodBarReal"), QStringLiteral("lblCodBarReal"));
    GradeCampos(QStringLiteral("DBCtrlGridReal"), QStringLiteral("dbeCampoBoletoReal"));
    f->ckPagFGTSReal = FGTS(QStringLiteral("ckPagFGTSReal"));
    f->ckPagFGTSReal->Properties()->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::CheckBoxFGTSChange);
    f->rgTipoServicoDupReal = Grupo(QStringLiteral("rgTipoServicoDupReal"), "FINALIDADE_DOC",
                                    "Tipo do Serviço / Tipo do Pagamento", modalidade::kServicoTributo);

    f->TabTributoReal = Sub(f->pgFormaLancReal, QStringLiteral("TabTributoReal"), "Tributo");
    // The reference and year controls have no bank suffix on this page. They are the plain names
    // that other code has to use, so do not give them to a new page.
    Tributo("Real", f->TributoReal, QStringLiteral("cxDBRadioGroup1"), modalidade::kContribuinteCnpj1, QStringLiteral("cxDBRadioGroup2"),
            modalidade::kServicoTributo, true, false, QStringLiteral("lblReferenciaTributo"), QStringLiteral("dbeReferenciaTributo"),
            QStringLiteral("pnlDataExercicio"), QStringLiteral("lblExercicio"));
    f->TabIpvaReal = Sub(f->pgFormaLancReal, QStringLiteral("TabIpvaReal"), "Ipva");
    // No name and no list, so Ipva stops before the instalment.
    Ipva("Real", QStringLiteral("cxDBRadioGroup3"), QString(), nullptr, false);
    // The instalment of the Real vehicle tax sits in a panel of its own.
    f->pnlParcelaIpvaReal =
        Bloco(QStringLiteral("pnlParcelaIpvaReal"), Linhas(static_cast<int>(modalidade::kParcelaIpva.size()), 2) * kLinhaRadio + 24);
    // The group fills the panel made just above and uses the same 2 columns its height was
    // computed with. The two numbers have to agree, or rows would be cut off.
    Grupo(f->pnlParcelaIpvaReal, QStringLiteral("cxDBRadioGroup4"), "NUMERO_PARCELA_NOTIFICACAO", "Parcela", modalidade::kParcelaIpva,
          {0, 0, kColuna, f->pnlParcelaIpvaReal->Height()}, 2);
}

// The handles returned by Cabecalho are dropped, as this method sets no fields for the favoured
// party panels. It has two sub-pages, credit and settlement, and no tax sheets.
void ConstrutorPaginas::HSBC() {
    TTabSheet* aba = Banco(f->TabHSBC, "TabHSBC", "HSBC", 399);
    TWinControl* sel = nullptr;
    Cabecalho(aba, "HSBC", sel, false, QStringLiteral("DBComboBox2"), QStringLiteral("DBEdit3"), QStringLiteral("pnlFavorecidoHSBC"),
              QStringLiteral("pnlDadosFavorecidoHSBC"), QStringLiteral("rgTipoPessoaHSBC"), true);
    f->DBComboBox2 = static_cast<TDBComboBox*>(sel);
    for (const auto& i : modalidade::kFormaHSBC) f->DBComboBox2->Items()->Add(S(i.texto));
    f->DBComboBox2->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change);
    // As in Pagfor(), the text is made editable after Cabecalho had set a pick-only list, and the
    // key handlers come with it.
    f->DBComboBox2->SetStyle(csDropDown);
    f->DBComboBox2->OnKeyDown = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2KeyDown);
    f->DBComboBox2->OnKeyPress = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2KeyPress);
    f->DBEdit3 = Achar<TDBEdit>(QStringLiteral("DBEdit3"));
    f->PageControl3 = SubPaginas(aba, QStringLiteral("PageControl3"));

    f->TabSheet1 = Sub(f->PageControl3, QStringLiteral("TabSheet1"), "Crédito em Conta Corrente");
    f->DBEdit6 = BancoFornecedor(QStringLiteral("pnlBancoFornHSBC"), QStringLiteral("DBEdit6"), f->SpeedButton8,
                                 QStringLiteral("SpeedButton8"));
    // Mind the order: agency, its digit, account, its digit. The numbers in the names do not
    // follow it, as DBEdit9 is the agency's digit and DBEdit8 the account.
    Conta("HSBC", QStringLiteral("DBEdit7"), QStringLiteral("DBEdit9"), QStringLiteral("DBEdit8"), QStringLiteral("DBEdit10"));
    f->DBEdit7 = Achar<TDBEdit>(QStringLiteral("DBEdit7"));
    f->DBEdit9 = Achar<TDBEdit>(QStringLiteral("DBEdit9"));
    f->DBEdit8 = Achar<TDBEdit>(QStringLiteral("DBEdit8"));
    f->DBEdit10 = Achar<TDBEdit>(QStringLiteral("DBEdit10"));
    Grupo(QStringLiteral("AdrockDBRadioGroup6"), "TIPO_CONTA", "Tipo Conta", modalidade::kTipoContaSimples, 2);
    Grupo(QStringLiteral("AdrockDBRadioGroup16"), "CODIGO_COMPENSACAO", "Câmara de Compensação", modalidade::kCamaraDocTed, 2);
    {
        // Built by hand here because the payment code stands on the credit sub-page of this bank.
        // Label, edit, button and description are kept as separate fields, so they can be handled
        // one by one.
        TPanel* p = Bloco(QStringLiteral("pnlCodigoPagamentoHSBC"), 40);
        f->Label17 = Rotulo(p, QStringLiteral("Label17"), QStringLiteral("Código Pagamento"), 0, 0);
        f->DBEdit11 = Edit(p, QStringLiteral("DBEdit11"), "CODIGO_PARAMETRO_PAG_INSS", {0, 15, 60, 21});
        f->DBEdit11->SetCharCase(ecUpperCase);
        f->SpeedButton9 = Make<TSpeedButton>(f, p, QStringLiteral("SpeedButton9"), {62, 15, 23, 21});
        f->SpeedButton9->SetCaption(QStringLiteral("..."));
        f->DBText4 = Make<TDBText>(f, p, QStringLiteral("DBText4"), {92, 19, 380, 13});
        f->DBText4->SetDataSource(ds);
        f->DBText4->SetDataField(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
    }
    f->AdrockDBRadioGroup12 =
        Grupo(QStringLiteral("AdrockDBRadioGroup12"), "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento", modalidade::kServicoHSBC, 1);

    f->TabSheet2 = Sub(f->PageControl3, QStringLiteral("TabSheet2"), "Liquidação de Títulos em Carteira de Cobrança no HSBC");
    TSpeedButton* busca = nullptr;
    f->DBEdit13 = BancoFornecedor(QStringLiteral("pnl_DBEdit13"), QStringLiteral("DBEdit13"), busca, QStringLiteral("SpeedButton10"));
    TipoCodBar(QStringLiteral("dbtTipoCodBarHSBC"), QStringLiteral("psqTipoCodBarHSBC"), QStringLiteral("lblTipoCodBarHSBC"), QStringLiteral("Label21"));
    EntradaCodigoBarra(QStringLiteral("rgTipoLayoutHSBC"), QStringLiteral("edtCodBarHSBC"), QStringLiteral("Label20"));
    GradeCampos(QStringLiteral("DBCtrlGridHSBC"), QStringLiteral("dbeCampoBoletoHSBC"));
}

// Regular page up to the tax sub-page, which gets two additions after Tributo has run: a document
// type panel and a search button beside the revenue code.
void ConstrutorPaginas::Unibanco() {
    TTabSheet* aba = Banco(f->TabUnibanco, "TabUnibanco", "Unibanco", 409);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Unb", sel, false, QStringLiteral("dbFormaLancamentoUnb"), QStringLiteral("edtValorUnb"),
                       QStringLiteral("pnlFavorecidoUnb"), QStringLiteral("pnlDadosFavorecidoUnb"), QStringLiteral("rgTipoPessoaUnb"),
                       true);
    f->dbFormaLancamentoUnb = static_cast<TDBComboBox*>(sel);
    for (const auto& i : modalidade::kFormaUnb) f->dbFormaLancamentoUnb->Items()->Add(S(i.texto));
    f->dbFormaLancamentoUnb->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange);
    f->pnlFavorecidoUnb = t.favorecido;
    f->pnlDadosFavorecidoUnb = t.dados;
    f->pgFormaLancUnb = SubPaginas(aba, QStringLiteral("pgFormaLancUnb"));
    f->TabCreditoCCUnb = Sub(f->pgFormaLancUnb, QStringLiteral("TabCreditoCCUnb"), "Crédito em Conta Corrente");
    f->TabCreditoCCUnb->OnShow = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow);
    BancoFornecedor(QStringLiteral("pnlBancoFornUnb"), QStringLiteral("dbeCodBancoFornUnb"), f->psqBancoUnb1, QStringLiteral("psqBancoUnb1"));
    Conta("Unb", QStringLiteral("dbAgFornUnb"), QStringLiteral("dbDigAgFornUnb"), QStringLiteral("dbCcFornUnb"),
          QStringLiteral("dbDigCcFornUnb"));
    f->rgCamaraCompensacaoUnb =
        Grupo(QStringLiteral("rgCamaraCompensacaoUnb"), "CODIGO_COMPENSACAO", "Câmara de Compensação", modalidade::kCamaraUnb, 3);
    f->rgTipoServicoUnb =
        Grupo(QStringLiteral("rgTipoServicoUnb"), "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento", modalidade::kServicoUnb, 2);
    f->TabDupBancariaUnb =
        Sub(f->pgFormaLancUnb, QStringLiteral("TabDupBancariaUnb"), "Liquidação de Títulos em Carteira de Cobrança");
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnl_dbtCodBancoFornUnb"), QStringLiteral("dbtCodBancoFornUnb"), busca, QStringLiteral("psqBancoUnb"));
    TipoCodBar(QStringLiteral("dbtTipoCodBarUnb"), QStringLiteral("psqTipoCodBarUnb"), QStringLiteral("lblTipoCodBarUnb"), QStringLiteral("lblBancoFornUnb"));
    EntradaCodigoBarra(QStringLiteral("rgTipoLayoutUnb"), QStringLiteral("edtCodBarUnb"), QStringLiteral("lblCodBarUnb"));
    GradeCampos(QStringLiteral("DBCtrlGridUnb"), QStringLiteral("dbeCampoBoletoUnb"));
    f->TabTributoUnb = Sub(f->pgFormaLancUnb, QStringLiteral("TabTributoUnb"), "Tributo");
    Tributo("Unb", f->TributoUnb, QStringLiteral("cxDBRadioGroup8"), modalidade::kContribuinteCnpj2, QStringLiteral("cxDBRadioGroup7"),
            modalidade::kServicoTributo, true, false, QStringLiteral("lblReferenciaTributoUnb"),
            QStringLiteral("dbeReferenciaTributoUnb"), QStringLiteral("pnlDataExercicioUnb"), QStringLiteral("lblExercicioUnb"));
    // The flow is still on the tax sheet after Tributo, so this panel follows the service list or
    // opens the next column if it no longer fits.
    f->pnlTipoDocumentoTribUnb = Bloco(QStringLiteral("pnlTipoDocumentoTribUnb"), 40);
    Rotulo(f->pnlTipoDocumentoTribUnb, QStringLiteral("lblTipoDocumentoTribUnb"), QStringLiteral("Tipo Documento"), 0, 0);
    Edit(f->pnlTipoDocumentoTribUnb, QStringLiteral("dbeTipoDocUnb"), "TIPO_DOCUMENTO", {0, 15, 60, 21})->SetCharCase(ecUpperCase);
    auto* tipoDoc = Make<TSpeedButton>(f, f->pnlTipoDocumentoTribUnb, QStringLiteral("psqTipoDocUnb"), {62, 15, 23, 21});
    tipoDoc->SetCaption(QStringLiteral("..."));
    tipoDoc->SetHint(QStringLiteral("Pesquisa Tipo Documento"));
    // The GPS payment code is the revenue code: its search sits beside it.
    auto* receita = Achar<TDBEdit>(QStringLiteral("dbeCodigoReceitaUnb"));
    // Tributo names the edit by its suffix pattern, and the screen knows it by another name. From
    // here on the old name finds nothing, so any lookup after this line has to use
    // dbeCodReceitaUnb.
    receita->SetName(QStringLiteral("dbeCodReceitaUnb"));
    // Placed in the edit's own panel. The edit is 80 wide, so 82 leaves the usual gap of 2 between
    // edit and button.
    f->psqCodPagGPSUnb = Make<TSpeedButton>(f, receita->Parent(), QStringLiteral("psqCodPagGPSUnb"), {82, 15, 23, 21});
    f->psqCodPagGPSUnb->SetCaption(QStringLiteral("..."));
    f->psqCodPagGPSUnb->SetHint(QStringLiteral("Pesquisa Código de Pagamento GPS"));
}

// Lookup selector, two sub-pages and no tax sheets. Occurrence and document type appear on both
// sub-pages.
void ConstrutorPaginas::Safra() {
    TTabSheet* aba = Banco(f->tabSafra, "tabSafra", "Safra", 422);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Safra", sel, true, QStringLiteral("cmbSafraModalidade"), QStringLiteral("edtSafraValor"),
                       QStringLiteral("PnlSafraFavorecido"), QStringLiteral("pnlSafraDadosFavorecido"),
                       QStringLiteral("rgSafraTipoPessoa"), false);
    f->cmbSafraModalidade = static_cast<TDBLookupComboBox*>(sel);
    f->cmbSafraModalidade->SetDropDownRows(8);
    f->cmbSafraModalidade->OnCloseUp = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::cmbSafraModalidadeChange);
    f->PnlSafraFavorecido = t.favorecido;
    f->pgcSafraTipoDocumentos = SubPaginas(aba, QStringLiteral("pgcSafraTipoDocumentos"));
    f->tabSafraContaCorrente = Sub(f->pgcSafraTipoDocumentos, QStringLiteral("tabSafraContaCorrente"), "Crédito em Conta Corrente");
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnlSafraBanco"), QStringLiteral("edtSafraBancoFornecedor"), busca,
                    QStringLiteral("btnSafraBancoFornecedor"));
    Conta("Safra", QStringLiteral("edtSafraAgenciaFornecedor"), QStringLiteral("edtSafraDigitoAgenciaFornecedor"),
          QStringLiteral("edtSafraContaCorrenteFornecedor"), QStringLiteral("edtSafraDigitoContaCorrenteFornecedor"));
    // Same limit of 5 characters for the agency as in Banrisul().
    Achar<TDBEdit>(QStringLiteral("edtSafraAgenciaFornecedor"))->SetMaxLength(5);
    {
        // Room for one row of buttons: 19 + 24 = 43. With 3 columns that holds up to three items,
        // and a fourth would need a taller panel.
        TPanel* p = Bloco(QStringLiteral("pnlSafraCamaraCompensacao"), kLinhaRadio + 24);
        Grupo(p, QStringLiteral("rgpSafraCamaraCompensacao"), "CODIGO_COMPENSACAO", "Câmara de Compensação", modalidade::kCamaraSafra,
              {0, 0, kColuna, p->Height()}, 3);
    }
    Grupo(QStringLiteral("rgSafraCodigoOcorrencia"), "INDICATIVO_FORMA_PAGAMENTO", "Ocorrência", modalidade::kOcorrenciaSafra, 3);
    Grupo(QStringLiteral("rgSafraTipoDocumento"), "TIPO_DOCUMENTO", "Tipo Documento", modalidade::kTipoDocumentoSafra, 4);
    f->tabSafraTitulo = Sub(f->pgcSafraTipoDocumentos, QStringLiteral("tabSafraTitulo"), "Liquidação de Títulos em Carteira de Cobrança");
    BancoFornecedor(QStringLiteral("pnl_edtSafraBancoFornecedorTT"), QStringLiteral("edtSafraBancoFornecedorTT"), busca, QStringLiteral("btnSafraBancoTT"));
    TipoCodBar(QStringLiteral("edtSafraTipoCodBarraTT"), QStringLiteral("btnSafraTipoCodigoBarra"), QStringLiteral("LblTipoCodigoBarraSafra"), QStringLiteral("LblBancoFornSafra"));
    EntradaCodigoBarra(QStringLiteral("rgpSafraTipoLayout"), QStringLiteral("edtSafraCodBarraTT"), QStringLiteral("lblSafraCodBarras"));
    GradeCampos(QStringLiteral("DBCtrlGridSafra"), QStringLiteral("edtSafraCampoCodBarraTT"));
    // Bound to the same fields as the two groups of the credit sub-page, with TT added to the
    // names to keep them distinct. A choice on one sub-page is the value shown on the other.
    Grupo(QStringLiteral("rgSafraCodigoOcorrenciaTT"), "INDICATIVO_FORMA_PAGAMENTO", "Ocorrência", modalidade::kOcorrenciaSafra, 3);
    Grupo(QStringLiteral("rgSafraTipoDocumentoTT"), "TIPO_DOCUMENTO", "Tipo Documento", modalidade::kTipoDocumentoSafra, 4);
}

// Close to Banrisul(), with typed service codes and the database-fed tax sub-page, but with Pix on
// a sheet of its own instead of on a panel of the credit sub-page.
void ConstrutorPaginas::Sofisa() {
    TTabSheet* aba = Banco(f->tabSofisa, "tabSofisa", "Sofisa", 637);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Sofisa", sel, true, QStringLiteral("cmbSofisaModalidade"), QStringLiteral("edtSofisaValor"),
                       QStringLiteral("pnlSofisaFavorecido"), QStringLiteral("pnlSofisaDadosFavorecido"),
                       QStringLiteral("rgSofisaTipoPessoa"), false);
    f->cmbSofisaModalidade = static_cast<TDBLookupComboBox*>(sel);
    f->cmbSofisaModalidade->SetDropDownRows(8);
    f->cmbSofisaModalidade->OnCloseUp = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::cmbSofisaModalidadeChange);
    f->pnlSofisaFavorecido = t.favorecido;
    f->pgcSofisaTipoDocumentos = SubPaginas(aba, QStringLiteral("pgcSofisaTipoDocumentos"));
    f->tabSofisaContaCorrente = Sub(f->pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaContaCorrente"), "Crédito em Conta Corrente");
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnlSofisaBanco"), QStringLiteral("edtSofisaBancoFornecedor"), busca,
                    QStringLiteral("psqSofisaBanco"));
    Conta("Sofisa", QStringLiteral("edtSofisaAgencia"), QStringLiteral("edtSofisaDigAgencia"), QStringLiteral("edtSofisaConta"),
          QStringLiteral("edtSofisaDigConta"));
    Grupo(QStringLiteral("rgpSofisaCamaraCompensacao"), "CODIGO_COMPENSACAO", "Câmara de Compensação", modalidade::kCamaraDocTed, 2);
    // One column is forced, so the texts run below each other at full width.
    Grupo(QStringLiteral("cxDBRadioGroup32"), "INDICATIVO_FORMA_PAGAMENTO", "Indicativo Forma de Pagamento",
          modalidade::kIndicativoForma, 1);
    Linha(QStringLiteral("pnlSofisaListas"), {{"Finalidade TED", QStringLiteral("edtSofisaFinalidadeTed"), "FINALIDADE_TED", 80, 1},
                                              {"Complemento", QStringLiteral("edtSofisaComplemento"), "COMP_TIPO_SERVICO", 80, 1},
                                              {"Tipo do Serviço", QStringLiteral("edtSofisaTipoServico"), "FINALIDADE_DOC", 80, 1}});
    f->tabSofisaTT = Sub(f->pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaTT"), "Liquidação de Títulos em Carteira de Cobrança");
    BancoFornecedor(QStringLiteral("pnl_edtSofisaBancoFornecedorTT"), QStringLiteral("edtSofisaBancoFornecedorTT"), busca, QStringLiteral("btnSofisaBancoTT"));
    TipoCodBar(QStringLiteral("edtSofisaTipoCodBarraTT"), QStringLiteral("btnSofisaTipoCodigoBarra"), QStringLiteral("LblTipoCodigoBarraSofisa"), QStringLiteral("LblBancoFornSofisa"));
    EntradaCodigoBarra(QStringLiteral("rgpSofisaTipoLayout"), QStringLiteral("edtSofisaCodBarraTT"), QStringLiteral("lblSofisaCodBarras"));
    GradeCampos(QStringLiteral("DBCtrlGridSofisa"), QStringLiteral("edtSofisaCampoCodBarraTT"));
    f->tabSofisaContasTributosComCodigoBarras = Sub(f->pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaContasTributosComCodigoBarras"),
                                                    "Contas e Tributos com Código de Barras");
    // The layout group's name comes from the table, as no name is given.
    ContasComCodigoBarra("Sofisa", QString());
    f->cxDBCheckBox1 = FGTS(QStringLiteral("cxDBCheckBox1"));
    f->cxDBCheckBox1->Properties()->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::CheckBoxFGTSChange);
    f->tabSofisaTributo = Sub(f->pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaTributo"), "Tributo");
    // Placed before TributoLista, which does not build the choice of contributor type itself.
    Grupo(QStringLiteral("cxDBRadioGroup33"), "TIPO_CONTRIBUINTE", "Tipo de Identificação do Contribuinte",
          modalidade::kContribuinteCnpj2, 4);
    TributoLista({"Sofisa", "LblExercicioSofisa", "edtExercicioSofisa", "lblSofisaTributoNumeroReferencia",
                  "edtSofisaTributoNumeroReferencia", "lblSofisaTributoCodPagamento", "edtSofisaTributoCodPagamento",
                  "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"});
    f->tabSofisaPIX = Sub(f->pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaPIX"), "PIX");
    // None of the Pix controls is stored in a field here, unlike on the other pages with a Pix
    // sheet, so code that needs them has to look them up by name.
    Grupo(QStringLiteral("ckb_Sofisa_tipo_chave_pix"), "TIPO_CHAVE", "Tipo Chave", modalidade::kTipoChave, 4);
    Memo(QStringLiteral("edt_Sofisa_chave_pix"), "CHAVE_PIX", "Chave PIX", 36);
    Grupo(QStringLiteral("cxDBRadioGroup34"), "TIPO_CONTA", "Tipo da Conta", modalidade::kTipoContaPix, 3);
    Memo(QStringLiteral("edt_Sofisa_pix_qrcode"), "PIX_QRCODE", "Pix QR-Code", 60);
    Grupo(QStringLiteral("ckb_sofisa_tipo_do_pagamento"), "FINALIDADE_DOC", "Tipo do Pagamento", modalidade::kServicoBradesco, 1);
}

// Two sub-pages, with a branch code added to the credit one. The controls use the suffix Ctb, not
// the bank's name, except for the branch edit and its label.
void ConstrutorPaginas::Citibank() {
    TTabSheet* aba = Banco(f->TabCitibank, "TabCitibank", "CitiBank", 745);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Ctb", sel, false, QStringLiteral("dbFormaLancamentoCtb"), QStringLiteral("edtValorCtb"),
                       QStringLiteral("pnlFavorecidoCtb"), QStringLiteral("pnlDadosFavorecidoCtb"), QStringLiteral("rgTipoPessoaCtb"),
                       true);
    f->dbFormaLancamentoCtb = static_cast<TDBComboBox*>(sel);
    for (const auto& i : modalidade::kFormaCtb) f->dbFormaLancamentoCtb->Items()->Add(S(i.texto));
    f->dbFormaLancamentoCtb->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange);
    f->pnlFavorecidoCtb = t.favorecido;
    f->pnlDadosFavorecidoCtb = t.dados;
    f->pgFormaLancCtb = SubPaginas(aba, QStringLiteral("pgFormaLancCtb"));
    f->TabCreditoCCCtb = Sub(f->pgFormaLancCtb, QStringLiteral("TabCreditoCCCtb"), "Crédito em Conta Corrente");
    BancoFornecedor(QStringLiteral("pnlBancoFornCtb"), QStringLiteral("dbeCodBancoFornCtb"), f->psqBancoCtb1, QStringLiteral("psqBancoCtb1"));
    Conta("Ctb", QStringLiteral("dbAgFornCtb"), QStringLiteral("dbDigAgFornCtb"), QStringLiteral("dbCcFornCtb"),
          QStringLiteral("dbDigCcFornCtb"));
    f->pnlFilialCCCtb = Bloco(QStringLiteral("pnlFilialCCCtb"), 40);
    Rotulo(f->pnlFilialCCCtb, QStringLiteral("lblCodigoFilialCtb"), QStringLiteral("Código Filial"), 0, 0);
    // The code is bound to the row, while the label beside it is unbound and starts empty, so its
    // text has to be set by code. At 60 it stands 10 to the right of the 50 wide edit.
    f->dbeFilialCitiBank = Edit(f->pnlFilialCCCtb, QStringLiteral("dbeFilialCitiBank"), "CODIGO_FILIAL", {0, 15, 50, 21});
    f->lblFilialCitiBank = Rotulo(f->pnlFilialCCCtb, QStringLiteral("lblFilialCitiBank"), QString(), 60, 19);
    f->TabDupBancariaCtb =
        Sub(f->pgFormaLancCtb, QStringLiteral("TabDupBancariaCtb"), "Liquidação de Títulos em Carteira de Cobrança");
    TSpeedButton* busca = nullptr;
    BancoFornecedor(QStringLiteral("pnl_dbtCodBancoFornCtb"), QStringLiteral("dbtCodBancoFornCtb"), busca, QStringLiteral("psqBancoCtb"));
    TipoCodBar(QStringLiteral("dbtTipoCodBarCtb"), QStringLiteral("psqTipoCodBarCtb"), QStringLiteral("lblTipoCodBarCtb"), QStringLiteral("lblBancoFornCtb"));
    EntradaCodigoBarra(QStringLiteral("rgTipoLayoutCtb"), QStringLiteral("edtCodBarCtb"), QStringLiteral("lblCodBarCtb"));
    GradeCampos(QStringLiteral("DBCtrlGridCtb"), QStringLiteral("dbeCampoBoletouCtb"));
}

// Last page built, with a lookup selector and four sub-pages. Its control names mix several
// prefixes and numbers, so they cannot be derived from the suffix as on most other pages.
void ConstrutorPaginas::Sicoob() {
    TTabSheet* aba = Banco(f->TbSSicoob, "TbSSicoob", "SICOOB", 756);
    TWinControl* sel = nullptr;
    Topo t = Cabecalho(aba, "Sicoob", sel, true, QStringLiteral("DBLkC_ModalidadeSicoob"), QStringLiteral("edtValorSicoob"),
                       QStringLiteral("PnlFavorecidoSicoob"), QStringLiteral("PnlFavorecidoCPF_CNPJSicoob"),
                       QStringLiteral("rgTipoPessoaSicoob"), false);
    f->DBLkC_ModalidadeSicoob = static_cast<TDBLookupComboBox*>(sel);
    f->DBLkC_ModalidadeSicoob->SetDropDownRows(8);
    f->DBLkC_ModalidadeSicoob->OnCloseUp = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::DBLkC_ModalidadeSicoobChange);
    f->PnlFavorecidoSicoob = t.favorecido;
    f->PnlFavorecidoCPF_CNPJSicoob = t.dados;
    f->PgCSicoob = SubPaginas(aba, QStringLiteral("PgCSicoob"));
    f->TbSCreditoCCSicoob = Sub(f->PgCSicoob, QStringLiteral("TbSCreditoCCSicoob"), "Crédito em Conta Corrente");
    TSpeedButton* busca = nullptr;
    // The button goes straight to a field of the screen here; the local busca is for the
    // settlement sub-page further down.
    BancoFornecedor(QStringLiteral("pnlBancoFornSicoob"), QStringLiteral("DBEdit156"), f->SpeedButton29, QStringLiteral("SpeedButton29"));
    Conta("Sicoob", QStringLiteral("dbAgFornSicoob"), QStringLiteral("dbDigAgFornSicoob"), QStringLiteral("dbCcFornSicoob"),
          QStringLiteral("dbDigCcFornSicoob"));
    Grupo(QStringLiteral("cxDBRadioGroup28"), "CODIGO_COMPENSACAO", "Câmara de Compensação", modalidade::kCamaraDocTed, 2);
    Grupo(QStringLiteral("cxDBRadioGroup29"), "INDICATIVO_FORMA_PAGAMENTO", "Indicativo Forma de Pagamento",
          modalidade::kIndicativoForma, 1);
    Linha(QStringLiteral("pnlSicoobListas"), {{"Finalidade TED", QStringLiteral("edtSicoobFinalidadeTed"), "FINALIDADE_TED", 80, 1},
                                              {"Complemento", QStringLiteral("edtSicoobComplemento"), "COMP_TIPO_SERVICO", 80, 1},
                                              {"Tipo do Serviço", QStringLiteral("edtSicoobTipoServico"), "FINALIDADE_DOC", 80, 1}});
    f->TbSDupBancariaSicoob = Sub(f->PgCSicoob, QStringLiteral("TbSDupBancariaSicoob"), "Liquidação de Títulos em Carteira de Cobrança");
    BancoFornecedor(QStringLiteral("pnl_DBEdtCodBancoFornSicoob"), QStringLiteral("DBEdtCodBancoFornSicoob"), busca, QStringLiteral("SpBBancoFornSicoob"));
    TipoCodBar(QStringLiteral("DBEdTipoCodBarSicoob"), QStringLiteral("SpBTipoCodigoBarraSicoob"), QStringLiteral("LblTipoCodigoBarraSicoob"), QStringLiteral("LblBancoFornSicoob"));
    EntradaCodigoBarra(QStringLiteral("RdGTipoLayoutSicoob"), QStringLiteral("EdtCodBarraSicoob"), QStringLiteral("Label296"));
    GradeCampos(QStringLiteral("DBCtrlGridSicoob"), QStringLiteral("DBEdit184"));
    f->TbSContasTributosComCodigoBarrasSicoob = Sub(f->PgCSicoob, QStringLiteral("TbSContasTributosComCodigoBarrasSicoob"),
                                                    "Contas e Tributos com Código de Barras");
    // Gives the layout group's name explicitly, since CriaPaginas looks it up under that name
    // afterwards.
    ContasComCodigoBarra("Sicoob", QStringLiteral("RdGTipoLayoutTributosSicoob"));
    f->CkBPgtoFGTSSicoob = FGTS(QStringLiteral("CkBPgtoFGTSSicoob"));
    f->CkBPgtoFGTSSicoob->Properties()->OnChange = Method(f, &TF_Titulo_Pagar_Detalhe_Modalidade::CheckBoxFGTSChange);
    f->TbSTributoSicoob = Sub(f->PgCSicoob, QStringLiteral("TbSTributoSicoob"), "Tributo");
    Grupo(QStringLiteral("cxDBRadioGroup30"), "TIPO_CONTRIBUINTE", "Tipo de Identificação do Contribuinte",
          modalidade::kContribuinteCnpj2, 4);
    // Label310 and DBEdit189 are the label and edit of the reference, and Label320 is the label of
    // the payment code. As the list goes by position, swapping two names would still compile and
    // would mix up the controls.
    TributoLista({"Sicoob", "LblExercicioSicoob", "DBEditExercicioSicoob", "Label310", "DBEdit189", "Label320",
                  "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25"});
}

// The order of the calls is the order in which the pages are added to the page control. The
// methods share the flow state of the builder; each opens its own sheets, which resets the
// position but not the wrap limit.
void ConstrutorPaginas::Constroi() {
    Brasil();
    Santander();
    Banrisul();
    Pagfor();
    Cnab240();
    Itau();
    Real();
    HSBC();
    Unibanco();
    Safra();
    Sofisa();
    Citibank();
    Sicoob();
}

// Meant to run once per screen: a second run would build another set of controls under the same
// names. It builds the pages first and looks up names afterwards, because the fields below can be
// filled only from controls that exist.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaPaginas() {
    // Without Modalidades() the pages are still built, with a null source for the payment row, and
    // the browse is taken from the global form instead. If that is missing too, the title source
    // is null.
    TDataSource* ds = Modalidades() ? Modalidades()->DS_Titulo_Modalidade : nullptr;
    TF_Titulo_Pagar* browse = Modalidades() ? Modalidades()->Browse() : F_Titulo_Pagar;
    TDataSource* titulo = browse ? browse->DS_TituloPagar : nullptr;
    // The builder lives on the stack and ends with this routine. Event handlers set during the
    // build must therefore refer to the screen and not to the builder.
    ConstrutorPaginas c{this, ds, titulo};
    c.Constroi();
    // The layout choices and barcode entries the show resets.
    const auto radio = [this](const char* n) { return dynamic_cast<TRadioGroup*>(FindComponent(QString::fromLatin1(n))); };
    // A name that is not found, or belongs to another class, gives null and no error here. A
    // control renamed in its bank's method has to be renamed in this list as well.
    const auto edit = [this](const char* n) { return dynamic_cast<TEdit*>(FindComponent(QString::fromLatin1(n))); };
    // These groups are made inside EntradaCodigoBarra, which returns nothing, so their pointers
    // can be collected only by name. Pages that are not listed here get no such field, and their
    // layout groups remain reachable by name.
    rgTipoLayoutBB = radio("rgTipoLayoutBB");
    rgTipoLayoutSantander = radio("rgTipoLayoutSantander");
    rgTipoLayoutSantanderCtaTriComCodigoBarra = radio("rgTipoLayoutSantanderCtaTriComCodigoBarra");
    rg_Linha_Barra = radio("rg_Linha_Barra");
    rgTipoLayoutBradesco = radio("rgTipoLayoutBradesco");
    rgTipoLayoutBradescoCtaTriComCodigoBarra = radio("rgTipoLayoutBradescoCtaTriComCodigoBarra");
    rgTipoLayoutItau = radio("rgTipoLayoutItau");
    rgTipoLayoutReal = radio("rgTipoLayoutReal");
    rgTipoLayoutHSBC = radio("rgTipoLayoutHSBC");
    rgTipoLayoutUnb = radio("rgTipoLayoutUnb");
    rgTipoLayoutCtb = radio("rgTipoLayoutCtb");
    RdGTipoLayoutSicoob = radio("RdGTipoLayoutSicoob");
    RdGTipoLayoutTributosSicoob = radio("RdGTipoLayoutTributosSicoob");
    // The unbound entry edits of the settlement sub-pages. They are not tied to the payment row,
    // so moving to another row does not change their text.
    edtCodBarBB = edit("edtCodBarBB");
    edtCodBarSantander = edit("edtCodBarSantander");
    ed_Codigo_Barra = edit("ed_Codigo_Barra");
    edtCodBarBradesco = edit("edtCodBarBradesco");
    edtCodBarItau = edit("edtCodBarItau");
    edtCodBarReal = edit("edtCodBarReal");
    edtCodBarHSBC = edit("edtCodBarHSBC");
    edtCodBarUnb = edit("edtCodBarUnb");
    edtCodBarCtb = edit("edtCodBarCtb");
    // These two calls come last, when the pages, grids and barcode controls are in place and the
    // fields above are set.
    LigaCamposBoleto();
    LigaCodigosBarra();
}

} // namespace kaldo

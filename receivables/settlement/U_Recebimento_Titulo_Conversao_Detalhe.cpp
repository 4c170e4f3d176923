#include "receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/settlement/ControlesLiquidacao.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"

namespace kaldo {

using namespace vcl;

TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe = nullptr;

using namespace controles_liquidacao;

namespace {

constexpr const char* kPesquisaEmpresa = R"(SELECT /*PRG# 8004*/ E.RAZAO_SOCIAL "Empresa", E.CODIGO_EMPRESA "Código"
  FROM KALDO_FIS.EMPRESA E
 WHERE KALDO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND upper(E.RAZAO_SOCIAL) LIKE :WordSearch ESCAPE ''
 ORDER BY E.RAZAO_SOCIAL)";
constexpr const char* kPesquisaEspecie = R"(SELECT /*PRG# 8004*/ DESCRICAO "Descrição", CODIGO_ESPECIE "Código"
  FROM KALDO_FIN.ESPECIE_TITULO ORDER BY DESCRICAO)";
constexpr const char* kPesquisaRepresentante = R"(SELECT /*PRG# 8004*/ RAZAO_SOCIAL "Razão Social", CODIGO_REPRESENTANTE "Código"
  FROM KALDO_FIN.REPRESENTANTE WHERE upper(RAZAO_SOCIAL) LIKE :WordSearch ESCAPE '' ORDER BY RAZAO_SOCIAL)";
constexpr const char* kPesquisaEmpenho = R"(SELECT /*PRG# 8004*/ EM.DESCRICAO "Descrição", EM.CODIGO_EMPENHO "Código"
  FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO
 WHERE GE.TIPO IN ('R', 'I') AND upper(EM.DESCRICAO) LIKE :WordSearch ESCAPE '')";
// With the unified chart: last-level accounts of the note's company or of a
// company that has it as a branch.
constexpr const char* kEmpenhoUnificado = R"(
   AND EXISTS (SELECT 1 FROM KALDO_FIS.CONTA_CONTABIL CC
                WHERE CC.CONTA = CAST(EM.CODIGO_EMPENHO AS varchar)
                  AND (CC.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
                       OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F
                                                 WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:CODIGO_EMPRESA AS numeric)))
                  AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0))";
constexpr const char* kPesquisaEspecieCobranca = R"(SELECT /*PRG# 8004*/ ID_ESPECIE_COBRANCA "Código", DESCRICAO "Descrição"
  FROM KALDO_FIN.ESPECIE_COBRANCA WHERE upper(DESCRICAO) LIKE :WordSearch ESCAPE '' ORDER BY DESCRICAO)";
constexpr const char* kPesquisaBanco = R"(SELECT /*PRG# 8004*/ NOME "Nome", CODIGO_BANCO "Código"
  FROM KALDO_FIN.BANCO WHERE upper(NOME) LIKE :WordSearch ESCAPE '' ORDER BY NOME)";
constexpr const char* kPesquisaIndice = R"(SELECT /*PRG# 8004*/ DESCRICAO "Descricao", CODIGO_INDICE "Código"
  FROM KALDO_FIN.INDICE ORDER BY DESCRICAO)";

TButton* Reticencias(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* x = Make<TButton>(dono, pai, QString::fromLatin1(nome), b);
    x->SetCaption(QStringLiteral("..."));
    return x;
}

void SomenteLeitura(TDBEdit* e) {
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
    e->SetTabStop(false);
}

QString Texto(const Variant& v) { return VarIsNull(v) ? QString() : v.toString(); }
double ComoNumero(const Variant& v) { return VarIsNull(v) ? 0.0 : v.toDouble(); }

} // namespace

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    SetClientWidth(600);
    SetClientHeight(470);
    auto* painel = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    painel->SetAlign(alClient);
    painel->SetCaption(QString());
    auto* conversao = dynamic_cast<TF_Recebimento_Titulo_Conversao*>(owner);
    TDataSource* ds = conversao ? conversao->DS_Titulo_Destino : nullptr;
    auto edit = [&](const char* nome, const char* campo, TBounds b) {
        auto* e = Make<TDBEdit>(this, painel, QString::fromLatin1(nome), b);
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    int y = 8;
    Rotulo(this, painel, "Label1", "Local", {8, y, 80, 13});
    Rotulo(this, painel, "Label2", "Chave", {330, y, 80, 13});
    Rotulo(this, painel, "Label3", "Origem", {450, y, 80, 13});
    DBEdit13 = edit("DBEdit13", "CODIGO_EMPRESA_LOCAL", {8, y + 16, 60, 21});
    b_Local = Reticencias(this, painel, "b_Local", {70, y + 16, 21, 21});
    DBEdit14 = edit("DBEdit14", "RAZAO_SOCIAL_EMPRESA_ORIGEM", {94, y + 16, 226, 21});
    DBEdit27 = edit("DBEdit27", "SEQUENCIAL_TITULO_RECEBER", {330, y + 16, 110, 21});
    DBEdit28 = edit("DBEdit28", "ORIGEM", {450, y + 16, 40, 21});
    y += 44;
    Rotulo(this, painel, "Label5", "Número", {8, y, 80, 13});
    Rotulo(this, painel, "Label6", "Cliente", {150, y, 80, 13});
    DBEdit1 = edit("DBEdit1", "NUMERO_TITULO", {8, y + 16, 130, 21});
    DBEdit2 = edit("DBEdit2", "CODIGO_CLIENTE", {150, y + 16, 70, 21});
    Label30 = Rotulo(this, painel, "Label30", "", {226, y + 20, 360, 13});
    y += 44;
    Label4 = Rotulo(this, painel, "Label4", "Empenho", {8, y, 120, 13});
    DBEdit3 = edit("DBEdit3", "CODIGO_EMPENHO", {8, y + 16, 90, 21});
    b_empenho = Reticencias(this, painel, "b_empenho", {100, y + 16, 21, 21});
    DBEdit4 = edit("DBEdit4", "DESCRICAO_EMPENHO", {124, y + 16, 250, 21});
    Rotulo(this, painel, "Label7", "Banco", {384, y, 80, 13});
    DBEdit5 = edit("DBEdit5", "CODIGO_BANCO", {384, y + 16, 50, 21});
    b_banco = Reticencias(this, painel, "b_banco", {436, y + 16, 21, 21});
    Label36 = Rotulo(this, painel, "Label36", "", {462, y + 20, 130, 13});
    y += 44;
    Rotulo(this, painel, "Label8", "Empresa", {8, y, 80, 13});
    DBEdit6 = edit("DBEdit6", "CODIGO_EMPRESA", {8, y + 16, 60, 21});
    b_empresa = Reticencias(this, painel, "b_empresa", {70, y + 16, 21, 21});
    Label42 = Rotulo(this, painel, "Label42", "", {96, y + 20, 200, 13});
    Rotulo(this, painel, "Label9", "Espécie", {300, y, 80, 13});
    DBEdit7 = edit("DBEdit7", "CODIGO_ESPECIE", {300, y + 16, 50, 21});
    B_Especie = Reticencias(this, painel, "B_Especie", {352, y + 16, 21, 21});
    DBEdit8 = edit("DBEdit8", "DESCRICAO_ESPECIE_TITULO", {376, y + 16, 216, 21});
    y += 44;
    Rotulo(this, painel, "Label10", "Agente", {8, y, 80, 13});
    DBEdit9 = edit("DBEdit9", "CODIGO_REPRESENTANTE", {8, y + 16, 60, 21});
    b_representante = Reticencias(this, painel, "b_representante", {70, y + 16, 21, 21});
    DBEdit10 = edit("DBEdit10", "RAZAO_SOCIAL_REPRESENTANTE", {94, y + 16, 200, 21});
    Rotulo(this, painel, "Label11", "Espécie Cobrança", {300, y, 120, 13});
    DBEdit11 = edit("DBEdit11", "ID_ESPECIE_COBRANCA", {300, y + 16, 50, 21});
    b_Especie_Cobranca = Reticencias(this, painel, "b_Especie_Cobranca", {352, y + 16, 21, 21});
    DBEdit12 = edit("DBEdit12", "DESCRICAO_ESPECIE_COBRANCA", {376, y + 16, 216, 21});
    y += 44;
    Rotulo(this, painel, "Label12", "Emissão", {8, y, 80, 13});
    Rotulo(this, painel, "Label13", "Vencimento Original", {120, y, 120, 13});
    Rotulo(this, painel, "Label14", "Vencimento", {250, y, 80, 13});
    Rotulo(this, painel, "Label15", "Valor", {360, y, 80, 13});
    DBEdit15 = edit("DBEdit15", "DATA_EMISSAO", {8, y + 16, 100, 21});
    DBEdit16 = edit("DBEdit16", "DATA_VENCIMENTO_ORIGINAL", {120, y + 16, 100, 21});
    DBEdit17 = edit("DBEdit17", "DATA_VENCIMENTO", {250, y + 16, 100, 21});
    DBEdit18 = edit("DBEdit18", "VALOR", {360, y + 16, 110, 21});
    y += 44;
    Rotulo(this, painel, "Label16", "Multa", {8, y, 80, 13});
    Rotulo(this, painel, "Label17", "Mora Diária", {120, y, 80, 13});
    Rotulo(this, painel, "Label18", "Desconto", {250, y, 80, 13});
    Rotulo(this, painel, "Label19", "%  até", {360, y, 80, 13});
    DBEdit19 = edit("DBEdit19", "MULTA", {8, y + 16, 100, 21});
    DBEdit20 = edit("DBEdit20", "MORA_DIARIA", {120, y + 16, 100, 21});
    DBEdit21 = edit("DBEdit21", "DESCONTO", {250, y + 16, 100, 21});
    DBEdit22 = edit("DBEdit22", "DATA_DESCONTO", {360, y + 16, 100, 21});
    y += 44;
    Rotulo(this, painel, "Label20", "Moeda", {8, y, 80, 13});
    Rotulo(this, painel, "Label21", "Despesas", {300, y, 80, 13});
    Rotulo(this, painel, "Label22", "Nº Título Banco", {420, y, 120, 13});
    DBEdit23 = edit("DBEdit23", "CODIGO_INDICE", {8, y + 16, 50, 21});
    b_indice = Reticencias(this, painel, "b_indice", {60, y + 16, 21, 21});
    DBEdit24 = edit("DBEdit24", "DESCRICAO_INDICE", {84, y + 16, 200, 21});
    DBEdit25 = edit("DBEdit25", "DESPESAS", {300, y + 16, 110, 21});
    DBEdit26 = edit("DBEdit26", "NUMERO_TITULO_BANCO", {420, y + 16, 170, 21});
    y += 44;
    Rotulo(this, painel, "Label23", "Observação", {8, y, 80, 13});
    DBMemo1 = Make<TDBMemo>(this, painel, QStringLiteral("DBMemo1"), {8, y + 16, 584, 44});
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));

    for (TDBEdit* e : {DBEdit2, DBEdit27, DBEdit28, DBEdit4, DBEdit8, DBEdit10, DBEdit12, DBEdit14, DBEdit24}) SomenteLeitura(e);
    FirstTabField = DBEdit13;

    // Searches: F3 in the field, then the field's leave action.
    struct Pesquisa {
        TDBEdit* campo;
        TButton* botao;
        const char* sql;
        int resultado;
        bool palavra;
        void (TF_Recebimento_Titulo_Conversao_Detalhe::*saida)(TObject*);
    };
    using D = TF_Recebimento_Titulo_Conversao_Detalhe;
    const Pesquisa pesquisas[] = {
        {DBEdit13, b_Local, kPesquisaEmpresa, 2, true, &D::LocalExit},
        {DBEdit6, b_empresa, kPesquisaEmpresa, 2, true, &D::EmpresaExit},
        {DBEdit7, B_Especie, kPesquisaEspecie, 2, false, &D::EspecieExit},
        {DBEdit9, b_representante, kPesquisaRepresentante, 2, true, &D::RepresentanteExit},
        {DBEdit3, b_empenho, kPesquisaEmpenho, 2, true, &D::EmpenhoExit},
        {DBEdit11, b_Especie_Cobranca, kPesquisaEspecieCobranca, 1, true, &D::EspecieCobrancaExit},
        {DBEdit5, b_banco, kPesquisaBanco, 2, true, &D::BancoExit},
        {DBEdit23, b_indice, kPesquisaIndice, 2, false, &D::IndiceExit},
    };
    for (const Pesquisa& p : pesquisas) {
        TDBEdit* campo = p.campo;
        auto saida = p.saida;
        campo->OnExit = Method(this, saida);
        campo->OnKeyDown = [b = p.botao](TObject*, Word& k, TShiftState) {
            if (k == VK_F3 && b->Enabled()) b->Click();
        };
        const QString sql = QString::fromUtf8(p.sql);
        const int resultado = p.resultado;
        const bool palavra = p.palavra;
        p.botao->OnClick = [this, campo, saida, sql, resultado, palavra](TObject*) {
            if (!F_PesquisaGlobal || !MainTable) return;
            if (campo->CanFocus()) campo->SetFocus();
            TQuery* q = F_PesquisaGlobal->Query;
            q->Close();
            QString texto = sql;
            if (campo == DBEdit3 && plano_contas_unificado == 1) texto += QString::fromUtf8(kEmpenhoUnificado);
            if (campo == DBEdit3) texto += QStringLiteral("\n ORDER BY EM.CODIGO_EMPENHO");
            q->SQL().SetText(texto);
            if (TParam* e = q->Params().FindParam(QStringLiteral("CODIGO_EMPRESA"))) e->SetAsFloat(Campo("CODIGO_EMPRESA")->AsFloat());
            F_PesquisaGlobal->ResultField = resultado;
            F_PesquisaGlobal->WordSearch = palavra;
            const Variant v = F_PesquisaGlobal->Open();
            if (VarIsNull(v)) return;
            if (MainTable->State() == dsBrowse) MainTable->Edit();
            Campo(campo->DataField().toLatin1().constData())->SetValue(v);
            (this->*saida)(campo);
        };
    }
    DBEdit16->OnExit = Method(this, &D::VencimentoOriginalExit);
    DBEdit21->OnEnter = Method(this, &D::DescontoEnter);
    DBEdit22->OnEnter = Method(this, &D::DataDescontoEnter);

    OnShow = Method(this, &D::FormShow);
}

TF_Recebimento_Titulo_Conversao_Detalhe::~TF_Recebimento_Titulo_Conversao_Detalhe() {
    if (F_Recebimento_Titulo_Conversao_Detalhe == this) F_Recebimento_Titulo_Conversao_Detalhe = nullptr;
}

TField* TF_Recebimento_Titulo_Conversao_Detalhe::Campo(const char* nome) const {
    return MainTable->FieldByName(QString::fromLatin1(nome));
}

bool TF_Recebimento_Titulo_Conversao_Detalhe::Editando() const {
    return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    if (MainTable)
        Label30->SetCaption(Texto(BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                  QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE")->Value())));
    plano_contas_unificado = static_cast<int>(ComoNumero(BuscaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO"))));
    Label4->SetCaption(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    DBEdit17->SetEnabled(true);
    DBEdit22->SetEnabled(true);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::LocalExit(TObject*) {
    if (!Editando()) return;
    Campo("RAZAO_SOCIAL_EMPRESA_ORIGEM")
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("CODIGO_EMPRESA"), Campo("CODIGO_EMPRESA_LOCAL")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EmpresaExit(TObject*) {
    if (!MainTable) return;
    Label42->SetCaption(Texto(BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                              QStringLiteral("CODIGO_EMPRESA"), Campo("CODIGO_EMPRESA")->Value())));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EspecieExit(TObject*) {
    if (!Editando()) return;
    Campo("DESCRICAO_ESPECIE_TITULO")
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("CODIGO_ESPECIE"), Campo("CODIGO_ESPECIE")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::RepresentanteExit(TObject*) {
    if (!Editando()) return;
    Campo("RAZAO_SOCIAL_REPRESENTANTE")
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.REPRESENTANTE"), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("CODIGO_REPRESENTANTE"), Campo("CODIGO_REPRESENTANTE")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EmpenhoExit(TObject*) {
    if (!Editando() || Campo("CODIGO_EMPENHO")->IsNull()) return;
    Campo("DESCRICAO_EMPENHO")
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("CODIGO_EMPENHO"), Campo("CODIGO_EMPENHO")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EspecieCobrancaExit(TObject*) {
    if (!MainTable || Campo("ID_ESPECIE_COBRANCA")->IsNull()) return;
    if (MainTable->State() == dsBrowse) return;
    Campo("DESCRICAO_ESPECIE_COBRANCA")
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("ID_ESPECIE_COBRANCA"), Campo("ID_ESPECIE_COBRANCA")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::BancoExit(TObject*) {
    if (!MainTable) return;
    if (Campo("CODIGO_BANCO")->IsNull()) {
        Label36->SetCaption(QString());
        return;
    }
    Label36->SetCaption(Texto(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("NOME"),
                                              QStringLiteral("CODIGO_BANCO"), Campo("CODIGO_BANCO")->Value())));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::IndiceExit(TObject*) {
    if (!MainTable) return;
    if (Editando())
        Campo("DESCRICAO_INDICE")
            ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                       QStringLiteral("CODIGO_INDICE"), Campo("CODIGO_INDICE")->Value()));
    // The index's mask formats the value, the fine and the expenses.
    const QString mascara = Texto(BuscaValorCampo(QStringLiteral("KALDO_FIN.INDICE"), QStringLiteral("MASCARA"),
                                                  QStringLiteral("CODIGO_INDICE"), Campo("CODIGO_INDICE")->Value()));
    for (const char* c : {"VALOR", "MULTA", "DESPESAS"})
        if (auto* f = dynamic_cast<TNumericField*>(Campo(c))) f->SetDisplayFormat(mascara);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::VencimentoOriginalExit(TObject*) {
    if (!MainTable || MainTable->State() != dsInsert) return;
    Campo("DATA_VENCIMENTO")->SetValue(Campo("DATA_VENCIMENTO_ORIGINAL")->Value());
    DBEdit17->SetEnabled(false);
    if (DBEdit23->CanFocus()) DBEdit23->SetFocus();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DescontoEnter(TObject*) { DBEdit22->SetEnabled(true); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DataDescontoEnter(TObject*) {
    if (!MainTable || Campo("DESCONTO")->AsFloat() != 0) return;
    Campo("DATA_DESCONTO")->Clear();
    DBEdit22->SetEnabled(false);
    if (DBEdit25->CanFocus()) DBEdit25->SetFocus();
}

} // namespace kaldo

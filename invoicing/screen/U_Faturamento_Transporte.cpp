// The " Transporte " page of the load-list editor: plate, carrier, vehicle,
// driver and deliverers of the load list being built, typed or looked up.
#include "invoicing/screen/U_Faturamento.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// Returns a closed query, so the caller still has to bind the parameters and call Open. The
// unique_ptr frees it when the handler ends, on an Abort as well, so anything needed later must be
// copied out of its fields first.
std::unique_ptr<TQuery> Consulta(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// Starts from PARAMETRO_EQUIPAMENTO, so a vehicle with no parameter row gives an empty result,
// which DBEdit7Exit handles in a branch of its own. A missing driver or deliverer comes back as 0
// and not null, and the caller tests for that 0. The trailer's plate wins over the vehicle's own
// plate when both are filled.
const char* kEquipe = R"(SELECT /*PRG#4407*/ COALESCE(PE.CODIGO_MOTORISTA, 0) CODIGO_MOTORISTA, FM.NOME MOTORISTA_NOME,
       COALESCE(PE.CODIGO_ENTREGADOR, 0) CODIGO_ENTREGADOR, FE.NOME ENTREGADOR_NOME,
       nvl(e.placa_carreta,e.numero_placa) PLACA, e.uf_placa
  FROM KALDO_VEN.PARAMETRO_EQUIPAMENTO PE
  JOIN KALDO_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = PE.CODIGO_EQUIPAMENTO
  LEFT JOIN KALDO_RH.FUNCIONARIO FM ON FM.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA
  LEFT JOIN KALDO_RH.FUNCIONARIO FE ON FE.CODIGO_FUNCIONARIO = PE.CODIGO_ENTREGADOR
 WHERE PE.CODIGO_EQUIPAMENTO = :codigo)";

// Plain, case-sensitive text replacement: nvl(e.placa_carreta,e.numero_placa) becomes
// COALESCE(e.placa_carreta,e.numero_placa), while an upper-case NVL( would pass through unchanged.
QString SemNvl(const char* s) { return QString::fromUtf8(s).replace(QStringLiteral("nvl("), QStringLiteral("COALESCE(")); }

} // namespace

// Builds the page's controls by hand and then wires their events. pgcRomaneio and DS_RomaneioTMP
// must exist before this runs, because their pointers are handed to the controls here.
void TF_Faturamento::CriaTransporte() {
    tbsTransporte = new TTabSheet(this);
    tbsTransporte->SetName(QStringLiteral("tbsTransporte"));
    tbsTransporte->SetPageControl(pgcRomaneio);
    tbsTransporte->SetCaption(QStringLiteral(" Transporte "));
    // Component names are read as Latin-1 since they are plain ASCII, but captions go through
    // UTF-8 because some carry accents, such as "Veículo".
    auto rotulo = [this](const char* nome, const char* texto, int l, int t) {
        auto* r = Make<TLabel>(this, tbsTransporte, QString::fromLatin1(nome));
        r->SetCaption(QString::fromUtf8(texto));
        r->SetLeft(l);
        r->SetTop(t);
    };
    // Binding matters beyond display: the exit handlers read the dataset field and not the text of
    // the box, so each box must be bound to the same field its handler looks up.
    auto edit = [this](const char* nome, const char* campo, int l, int t, int w) {
        auto* e = Make<TDBEdit>(this, tbsTransporte, QString::fromLatin1(nome), {l, t, w, 21});
        e->SetDataSource(DS_RomaneioTMP);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetTabStop(true);
        return e;
    };
    auto texto = [this](const char* nome, const char* campo, int l, int t) {
        auto* d = Make<TDBText>(this, tbsTransporte, QString::fromLatin1(nome), {l, t, 420, 17});
        d->SetDataSource(DS_RomaneioTMP);
        d->SetDataField(QString::fromLatin1(campo));
        return d;
    };
    auto botao = [this](const char* nome, int l, int t) {
        auto* b = Make<TSpeedButton>(this, tbsTransporte, QString::fromLatin1(nome), {l, t, 23, 22});
        b->SetCaption(QStringLiteral("..."));
        b->SetFlat(true);
        return b;
    };
    rotulo("lblPlaca", "Placa", 8, 8);
    DBEdit1 = edit("DBEdit1", "PLACA_VEICULO", 8, 24, 90);
    rotulo("lblUF", "UF", 106, 8);
    cmbUF = Make<TDBComboBox>(this, tbsTransporte, QStringLiteral("cmbUF"), {106, 24, 56, 21});
    cmbUF->SetDataSource(DS_RomaneioTMP);
    cmbUF->SetDataField(QStringLiteral("UF_PLACA"));
    // One row per code box with its search button and name text. The rows hold the addresses of
    // the form's member pointers, so the loop below can create the control and store it in the
    // right member.
    const struct {
        const char* rotulo;
        const char* texto;
        TDBEdit** edit;
        const char* nomeEdit;
        const char* campo;
        TSpeedButton** botao;
        const char* nomeBotao;
        TDBText** nome;
        const char* nomeTexto;
        const char* campoNome;
    } linhas[] = {
        {"lblTransportadora", "Transportadora", &DBEdit2, "DBEdit2", "SEQUENCIAL_TRANSPORTADORA", &b_transportadora,
         "b_transportadora", &DBText5, "DBText5", "RAZAO_SOCIAL"},
        {"lblVeiculo", "Veículo", &DBEdit7, "DBEdit7", "CODIGO_VEICULO", &b_veiculo, "b_veiculo", &DBText4, "DBText4",
         "VEICULO_DESCRICAO"},
        {"lblMotorista", "Motorista", &DBEdit8, "DBEdit8", "CODIGO_MOTORISTA", &b_motorista, "b_motorista", &DBText6,
         "DBText6", "MOTORISTA_NOME"},
        {"lblEntregador", "Entregador", &DBEdit9, "DBEdit9", "CODIGO_ENTREGADOR", &b_entregador, "b_entregador",
         &DBText10, "DBText10", "ENTREGADOR_NOME"},
        {"lblEntregador2", "Entregador 2", &DBE_Entregador2, "DBE_Entregador2", "CODIGO_ENTREGADOR2", &b_entregador2,
         "b_entregador2", &DBText13, "DBText13", "ENTREGADOR_NOME2"},
    };
    // Each row is 46 pixels below the last: the labels sit at 56, 102, 148, 194 and 240. Within
    // the first row the box is at 72, the button at 71 and the name at 75, which lines them up
    // despite their different heights.
    int topo = 56;
    for (const auto& l : linhas) {
        rotulo(l.rotulo, l.texto, 8, topo);
        *l.edit = edit(l.nomeEdit, l.campo, 8, topo + 16, 90);
        *l.botao = botao(l.nomeBotao, 100, topo + 15);
        *l.nome = texto(l.nomeTexto, l.campoNome, 130, topo + 19);
        topo += 46;
    }
    // The wiring has to follow the loop, because these five buttons and five boxes are created
    // there.
    b_transportadora->OnClick = Method(this, &TF_Faturamento::b_transportadoraClick);
    b_veiculo->OnClick = Method(this, &TF_Faturamento::b_veiculoClick);
    b_motorista->OnClick = Method(this, &TF_Faturamento::b_motoristaClick);
    b_entregador->OnClick = Method(this, &TF_Faturamento::b_entregadorClick);
    b_entregador2->OnClick = Method(this, &TF_Faturamento::b_entregador2Click);
    DBEdit2->OnKeyDown = Method(this, &TF_Faturamento::DBEdit2KeyDown);
    DBEdit7->OnKeyDown = Method(this, &TF_Faturamento::DBEdit7KeyDown);
    DBEdit8->OnKeyDown = Method(this, &TF_Faturamento::DBEdit8KeyDown);
    DBEdit9->OnKeyDown = Method(this, &TF_Faturamento::DBEdit9KeyDown);
    DBE_Entregador2->OnKeyDown = Method(this, &TF_Faturamento::DBE_Entregador2KeyDown);
    // The exit handlers also serve the searches: PesquisaFuncionario calls its box's OnExit after
    // a choice, so an unassigned one would leave the name unfilled and the employee unchecked.
    DBEdit2->OnExit = Method(this, &TF_Faturamento::DBEdit2Exit);
    DBEdit7->OnExit = Method(this, &TF_Faturamento::DBEdit7Exit);
    DBEdit8->OnExit = Method(this, &TF_Faturamento::DBEdit8Exit);
    DBEdit9->OnExit = Method(this, &TF_Faturamento::DBEdit9Exit);
    DBE_Entregador2->OnExit = Method(this, &TF_Faturamento::DBE_Entregador2Exit);
}

// ================================================================ look-ups

void TF_Faturamento::b_transportadoraClick(TObject*) {
    // Comes before everything else because the chosen code is written to the dataset, and
    // DBEdit2Exit does nothing unless the dataset is in edit or insert state.
    EmEdicaoRomaneioTMP();
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    // The search form and its query are shared with PesquisaFuncionario, so the text, the result
    // column and the word-search flag are all set again on every use.
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().Clear();
    q->SQL().Add(QStringLiteral("SELECT /*PRG#4407*/ t.Razao_Social \"Razão Social\", t.Sequencial_Transportadora \"Código\""));
    q->SQL().Add(QStringLiteral("  FROM KALDO_VEN.Transportadora t, KALDO_ven.v_entidade e"));
    q->SQL().Add(QStringLiteral(" WHERE t.id_entidade = e.id_entidade and t.razao_social like :wordsearch ESCAPE '' "));
    // Columns are counted from 1 here: the first is the name shown to the user and the second is
    // the code that goes into the record.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen, and the carrier already in the record stays.
    if (VarIsNull(v)) return;
    Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->SetValue(v);
    // Writing the field from code does not fire the exit event, so the handler is called directly
    // to fill the name and check that the carrier is active.
    DBEdit2Exit(DBEdit2);
}

// Common search for the driver and both deliverers. The box and the field name must belong
// together, since the code is written to the field but checked by the box's handler.
void TF_Faturamento::PesquisaFuncionario(TDBEdit* edit, const QString& campo) {
    EmEdicaoRomaneioTMP();
    if (edit->CanFocus()) edit->SetFocus();
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().Clear();
    q->SQL().Add(QStringLiteral("SELECT /*PRG#4407*/ f.Nome \"Nome\", f.codigo_funcionario \"Código\""));
    q->SQL().Add(QStringLiteral("  FROM KALDO_RH.Funcionario f, KALDO_ven.v_entidade e"));
    q->SQL().Add(QStringLiteral(" WHERE f.id_entidade = e.id_entidade and f.nome like :wordsearch ESCAPE '' "));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    Q_RomaneioTMP->FieldByName(campo)->SetValue(v);
    // Going through the event picks the right one of the three employee handlers without this
    // method having to know which box it serves.
    if (edit->OnExit) edit->OnExit(edit);
}

void TF_Faturamento::b_motoristaClick(TObject*) { PesquisaFuncionario(DBEdit8, QStringLiteral("CODIGO_MOTORISTA")); }
void TF_Faturamento::b_entregadorClick(TObject*) { PesquisaFuncionario(DBEdit9, QStringLiteral("CODIGO_ENTREGADOR")); }
void TF_Faturamento::b_entregador2Click(TObject*) {
    PesquisaFuncionario(DBE_Entregador2, QStringLiteral("CODIGO_ENTREGADOR2"));
}

void TF_Faturamento::b_veiculoClick(TObject*) {
    EmEdicaoRomaneioTMP();
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    // Only active vehicles are offered. The left joins keep those with no parameter row or no
    // driver, and DISTINCT folds the identical rows that several parameter rows could produce. A
    // CONDICAO other than 'P', null included, shows as "Terceiro".
    const QString sql = QStringLiteral(
        "SELECT DISTINCT /*PRG#4407*/ SUBSTR(KALDO_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) \"Descrição\",\n"
        "       E.CODIGO_EQUIPAMENTO \"Código\", REPLACE(E.NUMERO_PLACA, '-', ' ') \"Placa\", F.NOME \"Motorista\",\n"
        "       CASE WHEN E.CONDICAO = 'P' THEN 'Próprio' ELSE 'Terceiro' END \"Transporte\"\n"
        "  FROM KALDO_FRO.EQUIPAMENTO E\n"
        "  LEFT JOIN KALDO_VEN.PARAMETRO_EQUIPAMENTO PE ON PE.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO\n"
        "  LEFT JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA\n"
        " WHERE E.ATIVO_INATIVO = 'A'");
    const Variant v = F_PesquisaGlobal5->Open(sql, 2, 1, 0, pgWordSearch);
    if (VarIsNull(v)) return;
    Q_RomaneioTMP->FieldByName(QStringLiteral("CODIGO_VEICULO"))->SetValue(v);
    // Runs the same check as a typed code, then fills the description, load capacity, crew and
    // plate.
    DBEdit7Exit(DBEdit7);
}

// F3 clicks the button instead of calling the search, so keyboard and mouse follow one path. The
// other four boxes do the same.
void TF_Faturamento::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_transportadora->Click();
}
void TF_Faturamento::DBEdit7KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_veiculo->Click();
}
void TF_Faturamento::DBEdit8KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_motorista->Click();
}
void TF_Faturamento::DBEdit9KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_entregador->Click();
}
void TF_Faturamento::DBE_Entregador2KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_entregador2->Click();
}

// ============================================================ exit handlers

void TF_Faturamento::DBEdit2Exit(TObject*) {
    // Leaving the box while only browsing must change nothing, and writing a field outside edit or
    // insert state would raise an error.
    if (Q_RomaneioTMP->State() != dsEdit && Q_RomaneioTMP->State() != dsInsert) return;
    TField* codigo = Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    // Used when the code is blank or unknown. ID_CTE_PEDIDO is emptied along with the name,
    // whereas a carrier that is found leaves it untouched.
    auto limpa = [this] {
        Q_RomaneioTMP->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->Clear();
        Q_RomaneioTMP->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->Clear();
    };
    if (codigo->IsNull()) {
        limpa();
        return;
    }
    auto q = Consulta(QStringLiteral("select t.razao_social,\n"
                                     "       t.gerar_conhecimento_transporte, t.id_entidade \n"
                                     "  from KALDO_ven.transportadora t\n"
                                     " where t.sequencial_transportadora = :sequencial_transportadora"));
    q->ParamByName(QStringLiteral("sequencial_transportadora")).SetAsFloat(codigo->AsFloat());
    q->Open();
    // An unknown code gives no message: the name goes blank and the typed code stays in the field.
    if (q->IsEmpty()) {
        limpa();
        return;
    }
    Q_RomaneioTMP->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->SetValue(q->FieldByName(QStringLiteral("razao_social"))->Value());
    DBText5->SetCaption(q->FieldByName(QStringLiteral("razao_social"))->AsString());
    // Any result other than 1 counts as inactive. The name is already written at this point, so
    // the user sees which carrier was refused while the message is open. Abort raises a silent
    // exception, which also ends whatever called this handler.
    if (EntidadeAtiva(q->FieldByName(QStringLiteral("id_entidade"))->AsFloat()) != 1) {
        MessageDlg(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro "
                                  "de Entidades! "),
                   mtError, mbOKOnly);
        Abort();
    }
}

// Works in two stages. A vehicle that differs from the last accepted one is checked and its
// description and capacity copied; then, for a record with no crew yet, the vehicle's usual crew
// and plate are suggested.
void TF_Faturamento::DBEdit7Exit(TObject*) {
    if (Q_RomaneioTMP->State() != dsEdit && Q_RomaneioTMP->State() != dsInsert) return;
    auto campo = [this](const char* nome) { return Q_RomaneioTMP->FieldByName(QString::fromLatin1(nome)); };
    TField* codigo = campo("CODIGO_VEICULO");
    // A blank code clears only the description; the crew and plate stay as they are.
    if (codigo->IsNull()) {
        campo("VEICULO_DESCRICAO")->Clear();
        return;
    }
    const double veiculo = codigo->AsFloat();
    // Leaving the box again with the accepted vehicle skips the query, the messages and the focus
    // jump. With 15 accepted, 15 goes straight to the crew stage, while 20 is checked first.
    if (veiculo != vCodigoVeiculoOld) {
        auto q = Consulta(QStringLiteral("SELECT /*PRG#4407*/ substr(KALDO_fro.descricao_equipamento(:codigo),1,30) "
                                         "Descricao , e.capacidade_carga, e.ativo_inativo \n"
                                         "  FROM KALDO_FRO.EQUIPAMENTO E\n"
                                         " WHERE E.CODIGO_EQUIPAMENTO = :codigo"));
        q->ParamByName(QStringLiteral("codigo")).SetAsFloat(veiculo);
        q->Open();
        // Stricter than the carrier box: an unknown vehicle stops the user with a message instead
        // of just blanking the description.
        if (q->IsEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Veículo não localizado. Verifique!"), mtWarning, mbOKOnly);
            Abort();
        }
        if (q->FieldByName(QStringLiteral("ATIVO_INATIVO"))->AsString() != QLatin1String("A")) {
            MessageDlg(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"), mtWarning, mbOKOnly);
            Abort();
        }
        // Remembered only once it passed: leaving again with a refused one checks it again.
        vCodigoVeiculoOld = veiculo;
        campo("VEICULO_DESCRICAO")->SetValue(q->FieldByName(QStringLiteral("Descricao"))->Value());
        DBText4->SetCaption(q->FieldByName(QStringLiteral("Descricao"))->AsString());
        campo("CAPACIDADE_CARGA")->SetValue(q->FieldByName(QStringLiteral("capacidade_carga"))->Value());
        // Inside the changed-vehicle branch on purpose, so that later passes through the box do
        // not pull the focus to the driver again.
        if (DBEdit8->CanFocus()) DBEdit8->SetFocus();
    }
    // A crew already entered is never overwritten. One filled code is enough to stop here, a 0
    // counts as filled, and the plate suggestion below is skipped too.
    if (!campo("CODIGO_MOTORISTA")->IsNull() || !campo("CODIGO_ENTREGADOR")->IsNull()) return;
    auto equipe = Consulta(SemNvl(kEquipe));
    equipe->ParamByName(QStringLiteral("codigo")).SetAsFloat(veiculo);
    equipe->Open();
    QString placa, uf;
    if (!equipe->IsEmpty()) {
        placa = equipe->FieldByName(QStringLiteral("PLACA"))->AsString();
        uf = equipe->FieldByName(QStringLiteral("uf_placa"))->AsString();
        const double motorista = equipe->FieldByName(QStringLiteral("CODIGO_MOTORISTA"))->AsFloat();
        const double entregador = equipe->FieldByName(QStringLiteral("CODIGO_ENTREGADOR"))->AsFloat();
        campo("CODIGO_MOTORISTA")->SetAsFloat(motorista);
        // Called directly because the code was set by the program. It turns the driver's code into
        // a name and aborts if that employee is inactive, in which case the deliverer and plate
        // steps below do not run.
        DBEdit8Exit(DBEdit8);
        // A 0 deliverer is turned into a blank only when there is a driver. Driver 12 with
        // deliverer 0 leaves the deliverer null; driver 0 with deliverer 7 stores 0 and 7; 0 and 0
        // stores both zeros.
        if (motorista != 0 && entregador == 0) {
            campo("CODIGO_ENTREGADOR")->Clear();
            DBEdit9Exit(DBEdit9);
            campo("ENTREGADOR_NOME")->Clear();
        } else {
            campo("CODIGO_ENTREGADOR")->SetAsFloat(entregador);
            DBEdit9Exit(DBEdit9);
        }
    } else {
        // Without a parameter row there is no crew to suggest, but the plate can still come from
        // the vehicle itself, with the same preference for the trailer's plate.
        auto q = Consulta(QStringLiteral("SELECT /*PRG#4407*/ COALESCE(e.placa_carreta,e.numero_placa)  PLACA, "
                                         "e.uf_placa \nFROM KALDO_FRO.EQUIPAMENTO E\n"
                                         " WHERE E.CODIGO_EQUIPAMENTO = :codigo"));
        q->ParamByName(QStringLiteral("codigo")).SetAsFloat(veiculo);
        q->Open();
        if (!q->IsEmpty()) {
            placa = q->FieldByName(QStringLiteral("PLACA"))->AsString();
            uf = q->FieldByName(QStringLiteral("uf_placa"))->AsString();
        }
        // The codes are already null when this point is reached; the loop is there to drop names
        // left over from an earlier crew.
        for (const char* c : {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME"})
            campo(c)->Clear();
    }
    // A plate already typed is kept. The state is tied to the plate: when the plate is blank both
    // are written, even over a state chosen earlier, so the pair always comes from the same
    // vehicle.
    if (campo("PLACA_VEICULO")->AsString().isEmpty()) {
        campo("PLACA_VEICULO")->SetAsString(placa);
        campo("UF_PLACA")->SetAsString(uf);
    }
}

// Shared by the driver and both deliverers: it looks the code up, writes the name to the record
// and the label, then refuses an inactive employee using the caller's message.
void TF_Faturamento::SaiFuncionario(TDBEdit*, const QString& campoCodigo, const QString& campoNome, TDBText* texto,
                                    const QString& mensagem) {
    if (Q_RomaneioTMP->State() != dsEdit && Q_RomaneioTMP->State() != dsInsert) return;
    TField* codigo = Q_RomaneioTMP->FieldByName(campoCodigo);
    auto q = Consulta(QStringLiteral("SELECT /*PRG#4407*/ F.NOME, F.ID_ENTIDADE FROM KALDO_RH.FUNCIONARIO F\n"
                                     " WHERE F.CODIGO_FUNCIONARIO = :CODIGO"));
    // A blank code is searched as -1, which is expected to match no employee. Blank and unknown
    // codes therefore take the same path and both end with an empty name.
    q->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(codigo->IsNull() ? -1 : codigo->AsFloat());
    q->Open();
    const QString nome = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("NOME"))->AsString();
    Q_RomaneioTMP->FieldByName(campoNome)->SetAsString(nome);
    texto->SetCaption(nome);
    // The entity is read only when a name was found, since an empty result has no row to read it
    // from.
    if (!nome.isEmpty() && EntidadeAtiva(q->FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat()) != 1) {
        MessageDlg(mensagem, mtError, mbOKOnly);
        Abort();
    }
}

// Also called by DBEdit7Exit after it sets the driver, so it must not depend on the focus being in
// this box.
void TF_Faturamento::DBEdit8Exit(TObject*) {
    SaiFuncionario(DBEdit8, QStringLiteral("CODIGO_MOTORISTA"), QStringLiteral("MOTORISTA_NOME"), DBText6,
                   QStringLiteral("Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de "
                                  "Entidades! "));
}

// DBEdit7Exit calls this one too, including right after it clears the deliverer, to blank the name
// as well.
void TF_Faturamento::DBEdit9Exit(TObject*) {
    SaiFuncionario(DBEdit9, QStringLiteral("CODIGO_ENTREGADOR"), QStringLiteral("ENTREGADOR_NOME"), DBText10,
                   QStringLiteral("Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro "
                                  "de Entidades! "));
}

// Reached only by leaving the box or through its search, as a vehicle's usual crew has no second
// deliverer.
void TF_Faturamento::DBE_Entregador2Exit(TObject*) {
    SaiFuncionario(DBE_Entregador2, QStringLiteral("CODIGO_ENTREGADOR2"), QStringLiteral("ENTREGADOR_NOME2"), DBText13,
                   QStringLiteral("Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro "
                                  "de Entidades! "));
}

} // namespace kaldo

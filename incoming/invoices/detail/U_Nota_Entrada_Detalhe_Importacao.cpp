// What the XML import's save asks of this screen once its note is committed:
// the key it keeps, the list narrowed to the note, the close and the editing.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"

namespace kaldo {

using namespace vcl;

void TF_Nota_Entrada_Detalhe_Novo::RegistraEntregaImportacao() {
    TEntregaNotaImportada& e = EntregaNotaImportada();
    e.ChaveImportada = [this](double nota) { SequenceNotaEntradaImportacao = nota; };
    e.ListaAberta = [] { return F_Nota_Entrada_Novo != nullptr; };
    e.MostraNaLista = [this](double nota, double empresa) {
        TQuery* q = F_Nota_Entrada_Novo->Q_Nota_Entrada;
        q->Close();
        q->ParamByName(QStringLiteral("eliminar_filtro_data")).SetAsInteger(1);
        for (const char* s : {"aberta", "divergente", "fechada", "advertencia", "cancelada", "denegada"})
            q->ParamByName(QString::fromLatin1(s)).SetAsString(QStringLiteral("S"));
        q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
        q->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
        q->Open();
        MainTable = q;
    };
    e.FechaNota = [this](TObject* sender) {
        // Raised on every way out: the close reads the imported key while it is up.
        struct Importacao {
            bool& f;
            explicit Importacao(bool& v) : f(v) { f = true; }
            ~Importacao() { f = false; }
        } importacao(fechamentoPelaImportacao);
        b_conferir_notaClick(sender);
    };
    // Opened on the items tab, as the list opens a note: a close refused by a check of the taxes tab
    // leaves that tab in front, and the show would then run the same check again and fail to open.
    e.AbreDetalhe = [this] {
        PageControl1->SetActivePage(TabSheetItens);
        AlteraRegistro(F_Nota_Entrada_Novo->Q_Nota_Entrada);
    };
    e.AlteraNaLista = [](TObject* sender) {
        if (F_Nota_Entrada_Novo) F_Nota_Entrada_Novo->B_AlteraClick(sender);
    };
    e.MostraParteDaNota = [this] {
        if (!F_Nota_Entrada_Novo) return;
        TQuery* q = F_Nota_Entrada_Novo->Q_Nota_Entrada;
        if (q->Active() && !q->IsEmpty()) HabilitaFornecedorOuCliente(q->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger());
    };
    e.AtualizaCustoItens = [this](double nota, double empresa) {
        TF_Nota_Entrada_Detalhe_Item_Novo* ed = F_Nota_Entrada_Detalhe_Item_Novo;
        if (!F_Nota_Entrada_Novo || !ed) return;
        EntregaNotaImportada().MostraNaLista(nota, empresa);
        if (Nota()->IsEmpty()) return;
        TQuery* i = Q_Item_Entrada;
        i->Close();
        i->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
        i->Open();
        solicita_boletim_ocorrencia = 0;
        for (i->First(); !i->Eof(); i->Next()) {
            ed->MainTable = i;
            ed->Cabecalho = Nota();
            i->Edit();
            AtualizaCustoUnitarioItem(ed);
            i->Post();
        }
    };
    // The list reopened on the note under its company box's company, whatever its other filters hold.
    auto listaNaNota = [](double nota) {
        TQuery* q = F_Nota_Entrada_Novo->Q_Nota_Entrada;
        q->Close();
        q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(F_Nota_Entrada_Novo->EmpresaSelecionada());
        q->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
        q->Open();
    };
    auto itensDaNota = [this](double nota) {
        TQuery* i = Q_Item_Entrada;
        i->Close();
        i->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
        i->Open();
        solicita_boletim_ocorrencia = 0;
    };
    e.MostraNaListaDaEmpresa = [listaNaNota, itensDaNota](double nota, TObject* sender) {
        if (F_Nota_Entrada_Novo) {
            F_Nota_Entrada_Novo->FormShow(sender);
            listaNaNota(nota);
        }
        itensDaNota(nota);
    };
    e.AtualizaValorUnitarioItens = [this, listaNaNota, itensDaNota](double nota, TObject* sender) {
        TF_Nota_Entrada_Novo* lista = F_Nota_Entrada_Novo;
        TF_Nota_Entrada_Detalhe_Item_Novo* ed = F_Nota_Entrada_Detalhe_Item_Novo;
        if (!lista || !ed) return;
        if (lista->telaChamadaNotaEntrada) {
            TQuery* empresas = lista->Q_Empresa;
            empresas->Close();
            empresas->SQL().SetText(QString::fromUtf8(nota_entrada_sql::kEmpresaUnica));
            empresas->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(EmpresaAtual().toDouble());
            empresas->Open();
            lista->FormShow(sender);
        }
        listaNaNota(nota);
        itensDaNota(nota);
        TQuery* i = Q_Item_Entrada;
        if (i->IsEmpty()) return;
        // A list whose filters leave the note out has no header to cost the items by.
        TQuery* cabecalho = lista->Q_Nota_Entrada;
        if (cabecalho->IsEmpty() || cabecalho->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat() != nota) return;
        for (i->First(); !i->Eof(); i->Next()) {
            ed->MainTable = i;
            MainTable = lista->Q_Nota_Entrada;
            ed->Cabecalho = lista->Q_Nota_Entrada;
            i->Edit();
            ed->Valor_Unitario(sender);
            i->Post();
        }
    };
}

void TF_Nota_Entrada_Detalhe_Novo::RetiraEntregaImportacao() {
    EntregaNotaImportada() = TEntregaNotaImportada{};
}

} // namespace kaldo

// The centre's certificates button: the sanitary certificate and transit
// guide screen once per selected note.
#include "edoc/U_eDoc.h"

#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/db.h"
#include "platform/ui/Forms.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// The selection is checked as a whole before the first screen opens. The notes are then handled
// one at a time, since ShowModal holds the loop until the user closes the screen.
void TF_eDoc::BtnCertificadosClick(TObject*) {
    TQuery* selecao = selecionarNFe();
    verificaSelecaoAutorizada(selecao);
    TQuery saida;
    saida.SetDatabaseName(QStringLiteral("Data_Base"));
    saida.SQL().SetText(QStringLiteral(R"(SELECT SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA
  FROM KALDO_MAT.NOTA_SAIDA
 WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL)"));
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        // Each note gets a new form, released by TFormFree at the end of the pass, also when an
        // exception leaves the loop.
        std::unique_ptr<TF_Rel_Nota_Avulsa_Certificado_Inspecao, TFormFree> tela(
            CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Application));
        F_Rel_Nota_Avulsa_Certificado_Inspecao = tela.get();
        // Declared after tela and therefore destroyed before it: the global pointer is cleared
        // first and never points to a freed form.
        struct Solta {
            ~Solta() { F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr; }
        } solta;
        // The screen prints the outgoing note of the row, with the row's company.
        saida.Close();
        saida.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(selecao->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat());
        saida.Open();
        // A note without a row in NOTA_SAIDA still gets its screen, only without a current note
        // defined.
        if (!saida.IsEmpty()) {
            TNotaAvulsaAtual nota;
            nota.SequencialNotaSaida = saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
            nota.NotaSaida = saida.FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat();
            nota.CodigoEmpresa = saida.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
            nota.NomeEmpresa = selecao->FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString();
            nota.Cidade = selecao->FieldByName(QStringLiteral("CIDADE"))->AsString();
            tela->DefineNotaAtual(nota);
        }
        tela->ShowModal();
    }
}

} // namespace kaldo
